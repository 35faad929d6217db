// The splash screen: the game's title over ten tiles of landmarks and flags, no picture on
// two tiles at once, a background, "Press to start", then 80 random tile changes into the
// main menu.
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
        s.changenum = draw_unshown(e, s.changetile, s.flagtotal);
        e.view().set_picture(tile_piece(s.changetile), s.changenum);
    } else {
        s.changenum = draw_unshown(e, s.changetile, s.landmarktotal);
        // Three of ten changes on a landmark tile show one of the further pictures 98-100,
        // unless another tile shows it already; the landmark drawn then takes its place.
        const int further = 90 + s.changenumx;
        const bool use_further = s.changenumx >= 8 && !shown_elsewhere(e, s.changetile, further);
        e.view().set_picture(tile_piece(s.changetile), use_further ? further : s.changenum);
    }
}

void animation_loop(Core& e) {
    if (e.state().changecount < kTileChanges)
        e.sequence().play_from(pos::kSplashTileChange);
}

}  // namespace

void set_up_splash(Core& e) {
    AppState& s = e.state();
    for (int tile = 1; tile <= kTiles; ++tile)
        e.view().set_picture(tile_piece(tile), 0);
    for (int tile = 1; tile <= kTiles; ++tile) {
        const int picture =
            draw_unshown(e, tile, is_flag_tile(tile) ? s.flagtotal : s.landmarktotal);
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
    load_expert_setting(e);
    v.show("doit");
    e.sequence().stop();
}

void install_splash(Core& engine) {
    engine.sequence().set_script(pos::kSplash, [&engine] { splash_position(engine); });
    engine.sequence().set_script(pos::kSplashTileChange, [&engine] { tile_change(engine); });
    engine.sequence().set_script(pos::kSplashLoop, [&engine] { animation_loop(engine); });
}

}  // namespace globequiz::screens
