// The main menu: six buttons, seven random flag banners, fresh medal levels, and the sound
// switch.
#include <array>
#include <string>
#include <string_view>

#include "catalogue/catalogue.h"
#include "names/piece_names.h"
#include "platform/calendar.h"
#include "platform/key_value_store.h"
#include "records/achievements.h"
#include "records/records.h"
#include "screens/daily.h"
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

void detach_menu(Core& e) {
    for (const MenuButton& b : kButtons)
        e.controls().detach(b.piece);
    e.controls().detach(piece::dailyx);
    e.controls().detach(kSoundSwitch);
}

void button_touched(Core& e, const MenuButton& button) {
    detach_menu(e);
    e.view().show(button.glow);
    if (button.stop) {
        e.sequence().stop_at(button.target);
    } else {
        e.sequence().play_from(button.target);
    }
}

void daily_touched(Core& e, const CalendarDate& today) {
    detach_menu(e);
    e.view().show(piece::dailyx_glowx);
    daily::start(e, today);
}

// The daily challenge's button: today's game while it is to be played, then today's score
// and the run of days, taking no touch, until the date changes. Without a calendar there is
// no daily game to offer.
void show_daily_button(Core& e) {
    View& v = e.view();
    v.hide(piece::dailyx_glowx);
    const Calendar* calendar = e.calendar();
    if (!calendar) {
        v.hide(piece::dailyx);
        return;
    }
    const CalendarDate today = calendar->today();
    const DailyState& daily = e.part<DailyState>();
    v.show(piece::dailyx);
    if (daily::played(daily, today)) {
        v.set_picture(piece::dailyx, 5);
        v.set_text(piece::dailyx_Buttontext_AnswerText,
                   "Today: " + std::to_string(daily.score) + ", " + std::to_string(daily.run) +
                       (daily.run == 1 ? " day in a row" : " days in a row"));
        return;
    }
    v.set_picture(piece::dailyx, 8);
    v.set_text(piece::dailyx_Buttontext_AnswerText, "Daily challenge");
    e.controls().attach(piece::dailyx, [&e, today] { daily_touched(e, today); });
}

void main_menu(Core& e) {
    // A daily game left through the in-game menu gives the player's lists back here.
    daily::leave(e);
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
    show_daily_button(e);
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
