// The splash screen: ten tiles of landmarks and flags over a background, "Press to start",
// then 80 random tile changes into the main menu.
#include <string>

#include "catalogue/catalogue.h"
#include "names/piece_names.h"
#include "records/achievements.h"
#include "records/records.h"
#include "screens/screen_scripts.h"
#include "screens/screen_state.h"
#include "shell/core.h"
#include "shell/positions.h"
#include "shell/shell_state.h"

namespace globequiz::screens {

namespace {

constexpr int kTiles = static_cast<int>(piece::numbered::splashy_splashmov.size());
constexpr int kTileChanges = 80;
constexpr int kBackgrounds = 8;

bool is_flag_tile(int tile) {
    return tile == 3 || tile == 8 || tile == 9;
}

std::string_view tile_piece(int tile) {
    return piece::numbered::splashy_splashmov[static_cast<std::size_t>(tile - 1)];
}

void press_to_start(Core& e) {
    e.controls().detach(piece::doit, Controls::Touch::touch_down);
    e.shell().splash = true;
    e.sequence().play_from(pos::kSplashTileChange);
}

void tile_change(Core& e) {
    SplashState& splash = e.part<SplashState>();
    const Catalogue& tables = e.catalogue();
    splash.changecount += 1;
    splash.changetile = e.randRange(1, kTiles);
    splash.changenumx = e.randRange(1, 10);
    if (is_flag_tile(splash.changetile)) {
        splash.changenum = e.randRange(1, tables.flagtotal);
        e.view().set_picture(tile_piece(splash.changetile), splash.changenum);
    } else {
        splash.changenum = e.randRange(1, tables.landmarktotal);
        // Three of ten changes on a landmark tile show one of the further pictures 98-100.
        const int picture = splash.changenumx >= 8 ? 90 + splash.changenumx : splash.changenum;
        e.view().set_picture(tile_piece(splash.changetile), picture);
    }
}

void animation_loop(Core& e) {
    if (e.part<SplashState>().changecount < kTileChanges)
        e.sequence().play_from(pos::kSplashTileChange);
}

}  // namespace

void set_up_splash(Core& e) {
    SplashState& splash = e.part<SplashState>();
    const Catalogue& tables = e.catalogue();
    for (int tile = 1; tile <= kTiles; ++tile) {
        const int picture =
            e.randRange(1, is_flag_tile(tile) ? tables.flagtotal : tables.landmarktotal);
        e.view().set_picture(tile_piece(tile), picture);
    }
    splash.backnum = e.randRange(1, kBackgrounds);
    e.view().set_picture(piece::backgroundx, splash.backnum);
}

void splash_position(Core& e) {
    View& v = e.view();
    v.hide(piece::doit);
    v.set_text(piece::doit_Buttontext_AnswerText, "Press to start");
    e.controls().attach(
        piece::doit, [&e] { press_to_start(e); }, Controls::Touch::touch_down);
    records::load(e.part<RecordsState>(), e.store());
    achievements::set_up(e.part<AchievementState>());
    v.show(piece::doit);
    e.sequence().stop();
}

void install_splash(Core& engine) {
    engine.sequence().set_script(pos::kSplash, [&engine] { splash_position(engine); });
    engine.sequence().set_script(pos::kSplashTileChange, [&engine] { tile_change(engine); });
    engine.sequence().set_script(pos::kSplashLoop, [&engine] { animation_loop(engine); });
}

}  // namespace globequiz::screens
