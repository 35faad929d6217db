// The categories screen: six subject groups switched off and on, and expert questions; category
// mode is decided when the screen is left.
#include <array>
#include <string>

#include "names/piece_names.h"
#include "platform/key_value_store.h"
#include "play/subject_groups.h"
#include "questions/question_state.h"
#include "screens/screen_scripts.h"
#include "shell/core.h"
#include "shell/positions.h"

namespace globequiz::screens {

namespace {

constexpr int kGroups = kSubjectGroups;
constexpr int kToggleOn = 1;
constexpr int kToggleOff = 2;

std::string_view toggle_piece(int group) {
    return piece::numbered::togglex[static_cast<std::size_t>(group - 1)];
}

void toggle_touched(Core& e, int group) {
    SubjectGroupState& groups = e.part<SubjectGroupState>();
    bool& on = group_flag(groups, group);
    groups.toggled = false;
    if (on && !groups.toggled) {
        on = false;
        groups.toggled = true;
        e.view().set_picture(toggle_piece(group), kToggleOff);
    }
    if (!on && !groups.toggled) {
        on = true;
        groups.toggled = true;
        e.view().set_picture(toggle_piece(group), kToggleOn);
    }
}

// The expert questions switch: a button whose label says whether they are on.
constexpr std::string_view kExpertSwitch = piece::expertx;
constexpr int kExpertOnLook = 7;
constexpr int kExpertOffLook = 8;

// Kept in the device's store beside the records, so that it outlasts the launch; a store
// that never held it, or holds anything else, means off (the game as it always was).
constexpr std::string_view kExpertKey = "expertx";
constexpr std::string_view kExpertOn = "on";

void expert_switch_touched(Core& e) {
    bool& on = e.part<QuestionState>().expertquestions;
    on = !on;
    e.store().store(kExpertKey, on ? kExpertOn : "off");
}

void show_expert_switch(Core& e) {
    const bool on = e.part<QuestionState>().expertquestions;
    e.view().set_picture(kExpertSwitch, on ? kExpertOnLook : kExpertOffLook);
    e.view().set_text(piece::expertx_Buttontext_AnswerText, expert_questions_line(on));
}

void leave(Core& e) {
    SubjectGroupState& groups = e.part<SubjectGroupState>();
    e.controls().detach(piece::mainmenux10);
    e.view().show(piece::mainmenux10_glowx);
    for (int group = 1; group <= kGroups; ++group)
        e.controls().detach(toggle_piece(group));
    e.controls().detach(kExpertSwitch);
    groups.toggledx = false;
    for (int group = 1; group <= kGroups; ++group)
        groups.toggledx = groups.toggledx || !group_flag(groups, group);
    e.sequence().stop_at(pos::kMainMenu);
}

void categories_screen(Core& e) {
    const SubjectGroupState& groups = e.part<SubjectGroupState>();
    View& v = e.view();
    v.set_picture(piece::mainmenux10, 8);
    v.hide(piece::mainmenux10_glowx);
    v.set_text(piece::mainmenux10_Buttontext_AnswerText, "Main menu");
    e.controls().attach(piece::mainmenux10, [&e] { leave(e); });
    for (int group = 1; group <= kGroups; ++group) {
        v.set_picture(toggle_piece(group), !group_off(groups, group) ? kToggleOn : kToggleOff);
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
    e.part<QuestionState>().expertquestions = bytes && *bytes == kExpertOn;
    show_expert_switch(e);
}

void install_categories(Core& engine) {
    engine.sequence().set_script(pos::kCategories, [&engine] { categories_screen(engine); });
}

}  // namespace globequiz::screens
