// The splash screen: the game's title over ten tiles of landmarks and flags, no picture on
// two tiles at once, a background, "Press to start", then 80 random tile changes into the
// main menu.
#include <string>

#include "catalogue/catalogue.h"
#include "names/piece_names.h"
#include "records/achievements.h"
#include "records/records.h"
#include "records/statistics.h"
#include "screens/daily.h"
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

// No two tiles show one picture. The tile about to change and the tiles of the other kind
// (a flag tile's numbers name flags, a landmark tile's landmarks) do not count.
bool shown_elsewhere(const Core& e, int tile, int picture) {
    for (int other = 1; other <= kTiles; ++other) {
        if (other != tile && is_flag_tile(other) == is_flag_tile(tile) &&
            e.view().picture(tile_piece(other)) == picture)
            return true;
    }
    return false;
}

// The k-th picture (1-based) of 1..total that no other tile of this tile's kind shows.
int kth_unshown(const Core& e, int tile, int total, int k) {
    for (int picture = 1; picture <= total; ++picture) {
        if (!shown_elsewhere(e, tile, picture) && --k == 0)
            return picture;
    }
    return total;  // not reached: k counts only unshown pictures
}

// How many of 1..total no other tile of this tile's kind shows.
int unshown_count(const Core& e, int tile, int total) {
    int n = 0;
    for (int picture = 1; picture <= total; ++picture)
        n += shown_elsewhere(e, tile, picture) ? 0 : 1;
    return n;
}

// A random picture of 1..total that no other tile of this tile's kind shows, drawn with one
// random number as a draw over all of them would be.
int draw_unshown(Core& e, int tile, int total) {
    return kth_unshown(e, tile, total, e.randRange(1, unshown_count(e, tile, total)));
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
        splash.changenum = draw_unshown(e, splash.changetile, tables.flagtotal);
        e.view().set_picture(tile_piece(splash.changetile), splash.changenum);
    } else {
        splash.changenum = draw_unshown(e, splash.changetile, tables.landmarktotal);
        // Three of ten changes on a landmark tile show one of the further pictures 98-100,
        // unless another tile shows it already; the landmark drawn then takes its place.
        const int further = 90 + splash.changenumx;
        const bool use_further =
            splash.changenumx >= 8 && !shown_elsewhere(e, splash.changetile, further);
        e.view().set_picture(tile_piece(splash.changetile),
                             use_further ? further : splash.changenum);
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
    for (int tile = 1; tile <= kTiles; ++tile)
        e.view().set_picture(tile_piece(tile), 0);
    for (int tile = 1; tile <= kTiles; ++tile) {
        const int picture =
            draw_unshown(e, tile, is_flag_tile(tile) ? tables.flagtotal : tables.landmarktotal);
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
    statistics::load(e.part<StatisticsState>(), e.store());
    daily::load(e);
    achievements::set_up(e.part<AchievementState>());
    show_sound_switch(e);
    load_expert_setting(e);
    v.show(piece::doit);
    e.sequence().stop();
}

void install_splash(Core& engine) {
    engine.sequence().set_script(pos::kSplash, [&engine] { splash_position(engine); });
    engine.sequence().set_script(pos::kSplashTileChange, [&engine] { tile_change(engine); });
    engine.sequence().set_script(pos::kSplashLoop, [&engine] { animation_loop(engine); });
}

}  // namespace globequiz::screens
