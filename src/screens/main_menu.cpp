// The main menu: six buttons, seven random flag banners, fresh medal levels, and the sound
// switch.
#include <array>
#include <string>
#include <string_view>

#include "catalogue/catalogue.h"
#include "names/piece_names.h"
#include "platform/key_value_store.h"
#include "records/achievements.h"
#include "records/records.h"
#include "screens/screen_scripts.h"
#include "shell/core.h"
#include "shell/positions.h"
#include "shell/shell_state.h"

namespace globequiz::screens {

namespace {

struct MenuButton {
    std::string_view piece;
    std::string_view glow;
    std::string_view text;
    std::string_view label;
    int look;
    int target;
    bool stop;  // stop at the target rather than play from it
};

constexpr std::array<MenuButton, 6> kButtons{{
    {piece::startgamex, piece::startgamex_glowx, piece::startgamex_Buttontext_AnswerText,
     "New game", 4, pos::kGameStart, false},
    {piece::helpx, piece::helpx_glowx, piece::helpx_Buttontext_AnswerText, "How to play", 2,
     pos::kHowToPlay, false},
    {piece::challengex, piece::challengex_glowx, piece::challengex_Buttontext_AnswerText,
     "Achievements", 7, pos::kAchievements, false},
    {piece::settings, piece::settings_glowx, piece::settings_Buttontext_AnswerText, "About", 3,
     pos::kAbout, false},
    {piece::quitgamex, piece::quitgamex_glowx, piece::quitgamex_Buttontext_AnswerText, "Close app",
     2, pos::kCloseApp, true},
    {piece::settingsx, piece::settingsx_glowx, piece::settingsx_Buttontext_AnswerText, "Categories",
     3, pos::kCategories, false},
}};

// The sound switch shows picture 1 while sound is on and 2 while off. Its state is kept in
// the device's store beside the records, so that it outlasts the launch; a store that never
// held it, or holds anything else, means on.
constexpr std::string_view kSoundSwitch = piece::soundx;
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

void button_touched(Core& e, const MenuButton& button) {
    for (const MenuButton& b : kButtons)
        e.controls().detach(b.piece);
    e.controls().detach(kSoundSwitch);
    e.view().show(button.glow);
    if (button.stop) {
        e.sequence().stop_at(button.target);
    } else {
        e.sequence().play_from(button.target);
    }
}

void main_menu(Core& e) {
    ShellState& shell = e.shell();
    const Catalogue& tables = e.catalogue();
    View& v = e.view();
    shell.gameend = false;
    shell.splash = false;
    for (const MenuButton& b : kButtons)
        v.hide(b.glow);
    for (std::string_view banner : piece::numbered::flagbanner)
        v.set_picture(banner, e.randRange(1, tables.flagtotal));
    for (const MenuButton& b : kButtons)
        v.set_picture(b.piece, b.look);
    for (const MenuButton& b : kButtons)
        v.set_text(b.text, std::string(b.label));
    achievements::compute_levels(e.part<AchievementState>(), e.part<RecordsState>());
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
