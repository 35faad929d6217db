// The categories screen: six subject groups switched off and on, and expert questions; category
// mode is decided when the screen is left.
#include <array>
#include <string>

#include "screens/screen_scripts.h"
#include "shell/core.h"
#include "shell/positions.h"

namespace globequiz::screens {

namespace {

constexpr int kGroups = kSubjectGroups;
constexpr int kToggleOn = 1;
constexpr int kToggleOff = 2;

std::string toggle_piece(int group) {
    return "togglex" + std::to_string(group);
}

void toggle_touched(Core& e, int group) {
    AppState& s = e.state();
    bool& on = group_flag(s, group);
    s.toggled = false;
    if (on && !s.toggled) {
        on = false;
        s.toggled = true;
        e.view().set_picture(toggle_piece(group), kToggleOff);
    }
    if (!on && !s.toggled) {
        on = true;
        s.toggled = true;
        e.view().set_picture(toggle_piece(group), kToggleOn);
    }
}

// The expert questions switch: a button whose label says whether they are on.
constexpr std::string_view kExpertSwitch = "expertx";
constexpr int kExpertOnLook = 7;
constexpr int kExpertOffLook = 8;

// Kept in the device's store beside the records, so that it outlasts the launch; a store
// that never held it, or holds anything else, means off (the game as it always was).
constexpr std::string_view kExpertKey = "expertx";
constexpr std::string_view kExpertOn = "on";

void expert_switch_touched(Core& e) {
    bool& on = e.state().expertquestions;
    on = !on;
    e.store().store(kExpertKey, on ? kExpertOn : "off");
}

void show_expert_switch(Core& e) {
    const bool on = e.state().expertquestions;
    e.view().set_picture(kExpertSwitch, on ? kExpertOnLook : kExpertOffLook);
    e.view().set_text("expertx.Buttontext.AnswerText", expert_questions_line(on));
}

void leave(Core& e) {
    AppState& s = e.state();
    e.controls().detach("mainmenux10");
    e.view().show("mainmenux10.glowx");
    for (int group = 1; group <= kGroups; ++group)
        e.controls().detach(toggle_piece(group));
    e.controls().detach(kExpertSwitch);
    s.toggledx = false;
    for (int group = 1; group <= kGroups; ++group)
        s.toggledx = s.toggledx || !group_flag(s, group);
    e.sequence().stop_at(pos::kMainMenu);
}

void categories_screen(Core& e) {
    AppState& s = e.state();
    View& v = e.view();
    v.set_picture("mainmenux10", 8);
    v.hide("mainmenux10.glowx");
    v.set_text("mainmenux10.Buttontext.AnswerText", "Main menu");
    e.controls().attach("mainmenux10", [&e] { leave(e); });
    for (int group = 1; group <= kGroups; ++group) {
        v.set_picture(toggle_piece(group), group_flag(s, group) ? kToggleOn : kToggleOff);
    }
    for (int group = 1; group <= kGroups; ++group) {
        e.controls().attach(toggle_piece(group), [&e, group] { toggle_touched(e, group); });
    }
    // Like the group switches it stays attached and takes any number of touches.
    show_expert_switch(e);
    e.controls().attach(kExpertSwitch, [&e] {
        expert_switch_touched(e);
        show_expert_switch(e);
    });
    e.sequence().stop();
}

}  // namespace

void load_expert_setting(Core& e) {
    const auto bytes = e.store().fetch(kExpertKey);
    e.state().expertquestions = bytes && *bytes == kExpertOn;
    show_expert_switch(e);
}

void install_categories(Core& engine) {
    engine.sequence().set_script(pos::kCategories, [&engine] { categories_screen(engine); });
}

}  // namespace globequiz::screens
