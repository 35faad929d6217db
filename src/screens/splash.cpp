// The splash screen: ten tiles of landmarks and flags over a background, "Press to start",
// then 80 random tile changes into the main menu.
#include <string>

#include "records/achievements.h"
#include "records/records.h"
#include "screens/screen_scripts.h"
#include "shell/core.h"
#include "shell/positions.h"

namespace globequiz::screens {

namespace {

constexpr int kTiles = 10;
constexpr int kTileChanges = 80;
constexpr int kBackgrounds = 8;

bool is_flag_tile(int tile) {
    return tile == 3 || tile == 8 || tile == 9;
}

std::string tile_piece(int tile) {
    return "splashy.splashmov" + std::to_string(tile);
}

void press_to_start(Core& e) {
    e.controls().detach("doit", Controls::Touch::touch_down);
    e.state().splash = true;
    e.sequence().play_from(pos::kSplashTileChange);
}

void tile_change(Core& e) {
    AppState& s = e.state();
    s.changecount += 1;
    s.changetile = e.randRange(1, kTiles);
    s.changenumx = e.randRange(1, 10);
    if (is_flag_tile(s.changetile)) {
        s.changenum = e.randRange(1, s.flagtotal);
        e.view().set_picture(tile_piece(s.changetile), s.changenum);
    } else {
        s.changenum = e.randRange(1, s.landmarktotal);
        // Three of ten changes on a landmark tile show one of the further pictures 98-100.
        const int picture = s.changenumx >= 8 ? 90 + s.changenumx : s.changenum;
        e.view().set_picture(tile_piece(s.changetile), picture);
    }
}

void animation_loop(Core& e) {
    if (e.state().changecount < kTileChanges)
        e.sequence().play_from(pos::kSplashTileChange);
}

}  // namespace

void set_up_splash(Core& e) {
    AppState& s = e.state();
    for (int tile = 1; tile <= kTiles; ++tile) {
        const int picture = e.randRange(1, is_flag_tile(tile) ? s.flagtotal : s.landmarktotal);
        e.view().set_picture(tile_piece(tile), picture);
    }
    s.backnum = e.randRange(1, kBackgrounds);
    e.view().set_picture("backgroundx", s.backnum);
}

void splash_position(Core& e) {
    View& v = e.view();
    v.hide("doit");
    v.set_text("doit.Buttontext.AnswerText", "Press to start");
    e.controls().attach(
        "doit", [&e] { press_to_start(e); }, Controls::Touch::touch_down);
    records::load(e.state(), e.store());
    achievements::set_up(e.state());
    show_sound_switch(e);
    v.show("doit");
    e.sequence().stop();
}

void install_splash(Core& engine) {
    engine.sequence().set_script(pos::kSplash, [&engine] { splash_position(engine); });
    engine.sequence().set_script(pos::kSplashTileChange, [&engine] { tile_change(engine); });
    engine.sequence().set_script(pos::kSplashLoop, [&engine] { animation_loop(engine); });
}

}  // namespace globequiz::screens
