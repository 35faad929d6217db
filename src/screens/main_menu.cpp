// The main menu: six buttons, seven random flag banners, fresh medal levels, and the sound
// switch.
#include <array>
#include <string>
#include <string_view>

#include "records/achievements.h"
#include "screens/screen_scripts.h"
#include "shell/core.h"
#include "shell/positions.h"

namespace globequiz::screens {

namespace {

struct MenuButton {
    std::string_view piece;
    std::string_view label;
    int look;
    int target;
    bool stop;  // stop at the target rather than play from it
};

constexpr std::array<MenuButton, 6> kButtons{{
    {"startgamex", "New game", 4, pos::kGameStart, false},
    {"helpx", "How to play", 2, pos::kHowToPlay, false},
    {"challengex", "Achievements", 7, pos::kAchievements, false},
    {"settings", "About", 3, pos::kAbout, false},
    {"quitgamex", "Close app", 2, pos::kCloseApp, true},
    {"settingsx", "Categories", 3, pos::kCategories, false},
}};

constexpr int kBanners = 7;

// The sound switch shows picture 1 while sound is on and 2 while off. Its state is kept in
// the device's store beside the records, so that it outlasts the launch; a store that never
// held it, or holds anything else, means on.
constexpr std::string_view kSoundSwitch = "soundx";
constexpr std::string_view kSoundKey = "soundx";
constexpr std::string_view kSoundOff = "off";

bool sound_stored_on(KeyValueStore& store) {
    const auto bytes = store.fetch(kSoundKey);
    return !bytes || *bytes != kSoundOff;
}

void sound_switch_touched(Core& e) {
    const bool on = !sound_stored_on(e.store());
    e.store().store(kSoundKey, on ? "on" : kSoundOff);
    e.view().set_picture(kSoundSwitch, on ? 1 : 2);
}

std::string part(std::string_view piece, std::string_view inner) {
    return std::string(piece) + "." + std::string(inner);
}

void button_touched(Core& e, const MenuButton& button) {
    for (const MenuButton& b : kButtons)
        e.controls().detach(b.piece);
    e.controls().detach(kSoundSwitch);
    e.view().show(part(button.piece, "glowx"));
    if (button.stop) {
        e.sequence().stop_at(button.target);
    } else {
        e.sequence().play_from(button.target);
    }
}

void main_menu(Core& e) {
    AppState& s = e.state();
    View& v = e.view();
    s.gameend = false;
    s.splash = false;
    for (const MenuButton& b : kButtons)
        v.hide(part(b.piece, "glowx"));
    for (int banner = 1; banner <= kBanners; ++banner) {
        v.set_picture("flagbanner" + std::to_string(banner), e.randRange(1, s.flagtotal));
    }
    for (const MenuButton& b : kButtons)
        v.set_picture(b.piece, b.look);
    for (const MenuButton& b : kButtons)
        v.set_text(part(b.piece, "Buttontext.AnswerText"), std::string(b.label));
    achievements::compute_levels(s);
    for (const MenuButton& b : kButtons) {
        e.controls().attach(b.piece, [&e, &b] { button_touched(e, b); });
    }
    // Like the category toggles, the switch takes any number of touches.
    show_sound_switch(e);
    e.controls().attach(kSoundSwitch, [&e] { sound_switch_touched(e); });
    e.sequence().stop();
}

}  // namespace

void show_sound_switch(Core& e) {
    e.view().set_picture(kSoundSwitch, sound_stored_on(e.store()) ? 1 : 2);
}

void install_main_menu(Core& engine) {
    engine.sequence().set_script(pos::kMainMenu, [&engine] { main_menu(engine); });
}

}  // namespace globequiz::screens
