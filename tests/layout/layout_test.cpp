// The layout file: the shipped one loads and fits the pictures it names, a broken one is
// refused with every problem named by file, screen and piece, and hit-testing finds the
// control a host's pointer lands on.
#include "layout/layout.h"
#include "support/shipped_layout.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "names/piece_names.h"
#include "platform/picture_files.h"

namespace globequiz::layout {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Text files are looked up relative to this folder too, so a text_file in the layout is a path
// below the assets, not below the layout file.
const fs::path kAssets = fs::path(GLOBEQUIZ_ASSETS_DIR);

// Tests keep Piece pointers got through this reference across later calls, so the object behind it
// has to outlive the test body and stay where it is.
const Layouts& shipped() {
    return testing::shipped_layouts();
}

// A file with every screen and no pieces; tests put in what they need.
json empty_file() {
    // The parser refuses a file that lacks a screen, so each screen gets an entry even when a test
    // uses just one. That way a broken case adds its own problem to a file that is otherwise
    // complete. json::array() is spelled out because a bare {} would not make an array.
    json screens = json::object();
    for (Screen s : kScreens)
        screens[std::string(screen_name(s))] = {{"pieces", json::array()}};
    // In a braced list, nlohmann::json makes an object when each element is a pair that starts
    // with a string, and an array otherwise. So {"units", ...} becomes a member here, while {480,
    // 800} stays an array of two numbers.
    return {
        {"units", {480, 800}},
        {"styles",
         {{"label", {{"font", "bold"}, {"size", 20}, {"min_size", 12}, {"colour", "#ffffff"}}}}},
        {"screens", screens}};
}

// A control with the least it needs; tests add or overwrite fields afterwards. The rect goes into
// the JSON as doubles, and the expected messages still show 400 and not 400.0, so they pin the
// number format of the parser as well.
json button(const std::string& name, std::vector<double> rect, const std::string& key) {
    return {{"name", name}, {"rect", rect}, {"z", 10}, {"control", "tap"}, {"key", key}};
}

// Goes through text on purpose, so the test takes the same road as a file read from disk. The
// check is an EXPECT because gtest's ASSERT macros work only in functions that return void; after
// a failure the caller gets an empty Layouts.
Layouts parsed(const json& file) {
    std::string error;
    auto layouts = Layouts::parse(file.dump(), "test.json", error);
    EXPECT_TRUE(layouts.has_value()) << error;
    return layouts.value_or(Layouts{});
}

// The counterpart of parsed(): the parse has to fail, and the text it left in error is handed
// back. Should the parse succeed, the failure is recorded here and the caller's searches run on
// whatever error holds.
std::string parse_error(const json& file) {
    std::string error;
    EXPECT_FALSE(Layouts::parse(file.dump(), "test.json", error).has_value());
    return error;
}

// ---- the shipped file ----------------------------------------------------------------

TEST(ShippedLayout, EveryPictureSetItNamesIsInThePictureManifest) {
    std::string error;
    const auto pictures = PictureFiles::open(kAssets / "pictures", error);
    // The loop below dereferences pictures for each piece, so the test has to stop here if the
    // manifest did not open.
    ASSERT_TRUE(pictures.has_value()) << error;
    for (Screen s : kScreens) {
        for (const Piece& p : shipped().screen(s).pieces) {
            const std::string where = std::string(screen_name(s)) + " " + p.name;
            for (const std::string& set : p.picture_sets)
                EXPECT_TRUE(pictures->size(set).has_value()) << where << ": no set " << set;
            // A piece without another form falls back to its own sets, which are then simply
            // looked up a second time.
            for (const std::string& set : p.alone ? p.alone->picture_sets : p.picture_sets)
                EXPECT_TRUE(pictures->size(set).has_value()) << where << " alone: no set " << set;
            // Only numbers above zero are looked up, so zero serves as "no fixed picture".
            if (p.fixed_picture > 0) {
                EXPECT_TRUE(pictures->file(p.picture_set, p.fixed_picture).has_value())
                    << where << ": no picture " << p.fixed_picture << " in " << p.picture_set;
            }
            // Without this guard an empty name would give the assets folder itself, which is no
            // regular file, and each piece without a text would fail.
            if (!p.text_file.empty()) {
                EXPECT_TRUE(fs::is_regular_file(kAssets / p.text_file)) << where;
            }
        }
    }
}

// Used in failure messages only, so that a fault in one orientation can be told from the same
// piece's fault in the other.
const char* orientation_name(Orientation o) {
    return o == Orientation::portrait ? "portrait" : "landscape";
}

TEST(ShippedLayout, EveryControlIsNamedReachableByKeyAndFoundAtItsCentre) {
    for (Orientation o : kOrientations) {
        // The checks below compare Piece addresses, so controls(), control_for_key() and
        // control_at() all have to be asked of this one copy. The same piece in another Layouts
        // has another address.
        const Layouts layouts = shipped().oriented(o);
        for (Screen s : kScreens) {
            const std::string screen =
                std::string(screen_name(s)) + " (" + orientation_name(o) + ")";
            for (const Piece* c : layouts.controls(s)) {
                // One of the two is enough: label names a piece that shows the text, while caption
                // stands in for it on a control without such a piece.
                EXPECT_FALSE(c->label.empty() && c->caption.empty())
                    << screen << " " << c->name << " has neither a label nor a caption";
                EXPECT_FALSE(c->key.empty()) << screen << " " << c->name << " has no key";
                // Asking for the control's own key has to lead back to the same object. If two
                // controls shared a key, at most one of them could pass.
                EXPECT_EQ(layouts.control_for_key(s, c->key), c) << screen << " " << c->name;
                const double cx = c->rect.x + c->rect.width / 2;
                const double cy = c->rect.y + c->rect.height / 2;
                // The topmost control at the centre has to be this one. A control drawn higher
                // that covers just a corner passes here and is left to the overlap test.
                EXPECT_EQ(layouts.control_at(s, cx, cy), c)
                    << screen << " " << c->name << " is covered at its centre";
            }
        }
    }
    // The screens a player must be able to leave all offer a way on.
    for (Screen s : {Screen::splash, Screen::main_menu, Screen::game, Screen::game_over,
                     Screen::achievements, Screen::medal_detail, Screen::how_to_play, Screen::about,
                     Screen::close_app, Screen::categories}) {
        EXPECT_FALSE(shipped().controls(s).empty()) << screen_name(s);
    }
}

// Edges that touch count as apart, hence <= and not <. For example, [10, 10, 100, 60] and [110,
// 10, 50, 60] are apart because 10 + 100 <= 110. This agrees with hit-testing, where the right and
// bottom edges no longer belong to a control, so neighbours share no point.
bool apart(const Rect& a, const Rect& b) {
    return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
           b.y + b.height <= a.y;
}

// The overlay a piece is drawn in (nullptr for the screen's own pieces). An overlay lies
// over the screen, whose pieces take no touch and are not read while it shows.
const Piece* overlay_of(const Layouts& layouts, Screen s, const Piece& p) {
    for (Overlay ov : kOverlays) {
        // Null when this screen has no piece for that overlay, which is why holder is tested
        // first.
        const Piece* holder = layouts.overlay_piece(s, ov);
        // A piece belongs to the overlay if it is the holder or is nested in it. rfind with
        // position 0 is a prefix test, and the dot matters: with a holder "help", the name
        // "help.text" matches but "helpx" does not.
        if (holder && (p.name == holder->name || p.name.rfind(holder->name + ".", 0) == 0))
            return holder;
    }
    return nullptr;
}

// An overlay's controls lie over the screen's own, which take no touch while it shows:
// only controls on the same footing must keep apart.
TEST(ShippedLayout, NoTwoControlsOfAScreenOverlap) {
    for (Orientation o : kOrientations) {
        const Layouts layouts = shipped().oriented(o);
        for (Screen s : kScreens) {
            const auto controls = layouts.controls(s);
            for (std::size_t i = 0; i < controls.size(); ++i) {
                // Starting at i + 1 takes each pair once and keeps a control from being compared
                // with itself.
                for (std::size_t j = i + 1; j < controls.size(); ++j) {
                    // Holders are compared by address, so both calls need the same Layouts. Two of
                    // the screen's own controls both give nullptr, which counts as the same
                    // footing, and they are checked.
                    if (overlay_of(layouts, s, *controls[i]) !=
                        overlay_of(layouts, s, *controls[j]))
                        continue;
                    EXPECT_TRUE(apart(controls[i]->rect, controls[j]->rect))
                        << screen_name(s) << " (" << orientation_name(o)
                        << "): " << controls[i]->name << " and " << controls[j]->name;
                }
            }
        }
    }
}

// A screen added to the file must be placed for wide windows too; the message names it.
TEST(ShippedLayout, EveryScreenHasALandscapePlacement) {
    for (Screen s : kScreens) {
        EXPECT_TRUE(shipped().placed_in(Orientation::landscape, s))
            << "screen \"" << screen_name(s)
            << "\" has no \"landscape\" block in assets/layout/screens.json";
        // Landscape units are the portrait ones turned, so the width becomes the portrait height.
        // A screen without a placement keeps its portrait units even in the oriented copy, and its
        // width would give it away here.
        EXPECT_EQ(shipped().oriented(Orientation::landscape).units(s).width, kHeight)
            << screen_name(s);
    }
}

// In landscape, a text or control keeps to its own place: no text piece runs into another
// piece it did not overlap in portrait (a label on its button, a year on its picture), and
// no control is smaller to touch than the smallest control of the portrait screens.
TEST(ShippedLayout, LandscapePiecesOverlapOnlyWhereTheyDoInPortraitAndControlsStayTouchable) {
    // Just a start larger than any side, so that the first control replaces it.
    double smallest = 1e9;
    for (Screen s : kScreens) {
        // The minimum runs over width and height of the controls on all screens together. A
        // landscape control is thus measured against the smallest one anywhere in portrait, not
        // against its own portrait size.
        for (const Piece* c : shipped().controls(s))
            smallest = std::min({smallest, c->rect.width, c->rect.height});
    }
    const Layouts wide = shipped().oriented(Orientation::landscape);
    for (Screen s : kScreens) {
        const auto& tall = shipped().screen(s).pieces;
        const auto& pieces = wide.screen(s).pieces;
        // The two lists are walked by one index below, so a difference in length has to end the
        // test before tall[i] can run past the end.
        ASSERT_EQ(pieces.size(), tall.size());
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            // Equal length does not prove equal order. If z-sorting or the landscape block
            // reordered the pieces, tall[i] would be another piece and the overlap comparison
            // would mean nothing.
            ASSERT_EQ(pieces[i].name, tall[i].name) << "the same pieces in the same order";
            if (pieces[i].takes_input()) {
                // The shorter side is what counts, so a wide but flat control cannot make up for
                // its height with its width.
                EXPECT_GE(std::min(pieces[i].rect.width, pieces[i].rect.height), smallest)
                    << screen_name(s) << " " << pieces[i].name;
            }
            if (!pieces[i].text)
                continue;
            // Starts at 0 and not at i + 1 because the roles differ: piece i shows text, while
            // piece j may be anything. A picture earlier in the list would be missed otherwise.
            // Two text pieces are merely compared twice.
            for (std::size_t j = 0; j < pieces.size(); ++j) {
                // The background lies under the whole screen, so running into it means nothing,
                // and pieces of different overlays do not compete for the same room.
                if (i == j || pieces[j].name == piece::backgroundx ||
                    overlay_of(wide, s, pieces[i]) != overlay_of(wide, s, pieces[j]))
                    continue;
                // Reads as "if they overlap now, they overlapped in portrait". It fails for just
                // one combination: together in landscape and apart in portrait. How far they
                // overlap is not compared.
                EXPECT_TRUE(apart(pieces[i].rect, pieces[j].rect) ||
                            !apart(tall[i].rect, tall[j].rect))
                    << screen_name(s) << ": " << pieces[i].name << " runs into " << pieces[j].name;
            }
        }
    }
}

// The engine moves pieces in portrait units; in landscape they land on the same spot of
// what they point at: the map's dot on the same place of the map, the star burst on the
// answer it crowns.
TEST(ShippedLayout, MovedPiecesLandOnTheSameSpotInBothOrientations) {
    const Layouts wide = shipped().oriented(Orientation::landscape);
    // Puts one piece at a portrait position and tells where its anchor ends up as a fraction of
    // the target's rectangle, 0 being the left or top edge and 1 the right or bottom. Fractions
    // can be compared between orientations although the target has another place and size in each.
    const auto relative = [](const Layouts& l, std::string_view moved, std::string_view target,
                             double x, double y) {
        const Piece* m = l.piece(Screen::game, moved);
        const Piece* t = l.piece(Screen::game, target);
        // Null pieces are only recorded here, since a lambda that returns a value cannot use
        // ASSERT.
        EXPECT_TRUE(m && t) << moved << " " << target;
        ::globequiz::Piece state;
        // These stay in portrait units even when l is the landscape layout; placed() does the
        // conversion, and that conversion is what is under test.
        state.x = x;
        state.y = y;
        state.moved = true;
        const Rect r = placed(*m, state);
        // r is the piece's corner, not the point it marks, so the anchor is added back before
        // measuring from the target's corner.
        return std::pair{(r.x + m->anchor_x - t->rect.x) / t->rect.width,
                         (r.y + m->anchor_y - t->rect.y) / t->rect.height};
    };
    const Piece* map = shipped().piece(Screen::game, piece::worldmap);
    ASSERT_TRUE(map);
    // Three spots spread over the map, because one would not do: a wrong scale can be cancelled by
    // a wrong offset at a single point, but not at all three.
    for (const auto& [fx, fy] : {std::pair{0.1, 0.2}, {0.5, 0.5}, {0.93, 0.81}}) {
        const double x = map->rect.x + fx * map->rect.width;
        const double y = map->rect.y + fy * map->rect.height;
        for (std::string_view moved :
             {piece::mapdotx, piece::latitudelinex, piece::longitudeliney}) {
            const auto tall = relative(shipped(), moved, piece::worldmap, x, y);
            const auto turned = relative(wide, moved, piece::worldmap, x, y);
            const Piece* m = wide.piece(Screen::game, moved);
            // A piece that moves along y alone keeps the x the layout gives it whatever the state
            // says, so its x says nothing about the conversion. The check below does the same for
            // the other axis.
            if (m->moves != Moves::y)
                EXPECT_NEAR(turned.first, tall.first, 1e-9) << moved;
            if (m->moves != Moves::x)
                EXPECT_NEAR(turned.second, tall.second, 1e-9) << moved;
        }
    }
    for (std::string_view tick : {piece::answeranimy_ticka, piece::answeranimy_tickb,
                                  piece::answeranimy_tickc, piece::answeranimy_tickd}) {
        const Piece* t = shipped().piece(Screen::game, tick);
        // The middle of the tick in portrait units. The x passed along is a plain 0 because just
        // the vertical fraction is compared afterwards.
        const double y = t->rect.y + t->rect.height / 2;
        const auto tall = relative(shipped(), piece::starsx, tick, 0, y);
        const auto turned = relative(wide, piece::starsx, tick, 0, y);
        EXPECT_NEAR(turned.second, tall.second, 1e-9) << tick;
    }
}

TEST(ShippedLayout, PiecesComeInDrawingOrder) {
    for (Screen s : kScreens) {
        const auto& pieces = shipped().screen(s).pieces;
        // Equal z is allowed, as order within one level is not this test's concern; only a step
        // down is a fault. Starting at 1 also makes an empty screen pass.
        for (std::size_t i = 1; i < pieces.size(); ++i)
            EXPECT_LE(pieces[i - 1].z, pieces[i].z) << screen_name(s) << " " << pieces[i].name;
    }
    // A button's label is drawn over the button, its glow under it.
    const Piece* button = shipped().piece(Screen::main_menu, "startgamex");
    ASSERT_NE(button, nullptr);
    // The label field holds the name of another piece, which is why it can be looked up here like
    // any piece.
    EXPECT_GT(shipped().piece(Screen::main_menu, button->label)->z, button->z);
    EXPECT_LT(shipped().piece(Screen::main_menu, "startgamex.glowx")->z, button->z);
}

// ---- a broken file -------------------------------------------------------------------

TEST(LayoutFile, ProblemsAreNamedByFileScreenAndPiece) {
    // One broken file per entry. make is a plain function pointer, so its lambda may capture
    // nothing and has to build the file from scratch, which keeps one case's damage out of the
    // next. The expected parts are fragments, so further problems in the same error do no harm.
    struct Case {
        const char* what;
        json (*make)();
        std::vector<std::string> expected;  // each must appear in the error
    };
    const std::vector<Case> cases = {
        {"a missing screen",
         [] {
             json f = empty_file();
             // The file name "test.json" in the expected text is the one parse_error() passes to
             // the parser, not a file on disk.
             f["screens"].erase("about");
             return f;
         },
         {"test.json: screen \"about\": missing"}},
        {"an unknown screen",
         [] {
             json f = empty_file();
             f["screens"]["options"] = {{"pieces", json::array()}};
             return f;
         },
         {"screen \"options\": unknown screen"}},
        {"a rectangle off the screen",
         [] {
             json f = empty_file();
             // The right edge is at 400 + 100 = 500, past the 480 units of width, although the
             // corner itself lies on the screen.
             f["screens"]["main_menu"]["pieces"].push_back(
                 button("helpx", {400, 10, 100, 60}, "1"));
             return f;
         },
         {"screen \"main_menu\", piece \"helpx\": rect [400, 10, 100, 60] lies outside"}},
        {"another form waiting on a piece the screen lacks, and one on a control",
         [] {
             json f = empty_file();
             // The screen gets no "worldmap", so the condition could not be tied to anything.
             json bubble = {{"name", "questionbubble"},
                            {"rect", {12, 356, 456, 108}},
                            {"alone", {{"unless", {"worldmap"}}, {"rect", {12, 160, 456, 300}}}}};
             json a = button("ButtonA", {10, 500, 200, 60}, "1");
             // The piece named in unless does exist this time, so what is refused is the other
             // form on a control as such.
             a["alone"] = {{"unless", {"questionbubble"}}, {"rect", {10, 10, 20, 20}}};
             // Two objects in braces become an array: neither is a pair that starts with a string,
             // so the list is not taken for an object.
             f["screens"]["game"]["pieces"] = {bubble, a};
             return f;
         },
         {"piece \"questionbubble\", alone: unless names \"worldmap\", no piece of this screen",
          "piece \"ButtonA\": alone is only for pieces that the engine neither moves nor takes "
          "touches on"}},
        {"another form with nothing to wait on and a text style the piece lacks",
         [] {
             json f = empty_file();
             f["screens"]["game"]["pieces"].push_back(
                 {{"name", "questionbubble"},
                  {"rect", {12, 356, 456, 108}},
                  {"alone", {{"unless", json::array()}, {"rect", {12, 160, 456, 300}}}}});
             // Here unless is in order, which leaves two separate faults in one form: a field it
             // does not know, and a text style for a piece that shows no text. Both have to be
             // reported.
             f["screens"]["game"]["pieces"].push_back(
                 {{"name", "worldmap"},
                  {"rect", {12, 100, 456, 200}},
                  {"alone",
                   {{"unless", {"questionbubble"}}, {"text_style", "label"}, {"size", 3}}}});
             return f;
         },
         {"piece \"questionbubble\", alone: unless lists the pieces",
          "piece \"worldmap\", alone: unknown field \"size\"",
          "piece \"worldmap\", alone: a text_style here needs one on the piece"}},
        {"a rectangle with no area",
         [] {
             json f = empty_file();
             // The corner lies well inside the screen, so it is the zero width alone that is
             // refused.
             f["screens"]["game"]["pieces"].push_back(button("ButtonA", {10, 10, 0, 60}, "1"));
             return f;
         },
         {"screen \"game\", piece \"ButtonA\": rect [10, 10, 0, 60] has no area"}},
        {"a rectangle with no area, at fractions of a unit",
         [] {
             json f = empty_file();
             // Pins how numbers are written in messages: fractions are kept, and 1234567 is cut to
             // six significant digits as 1.23457e+06. The height of 0 is what makes the rectangle
             // invalid for lack of area.
             f["screens"]["game"]["pieces"].push_back(
                 button("ButtonA", {10.25, 0.5, 1234567, 0}, "1"));
             return f;
         },
         {"piece \"ButtonA\": rect [10.25, 0.5, 1.23457e+06, 0] has no area"}},
        {"an unknown text style",
         [] {
             json f = empty_file();
             f["screens"]["about"]["pieces"].push_back(
                 {{"name", "t"}, {"rect", {0, 0, 10, 10}}, {"text_style", "huge"}});
             return f;
         },
         {"screen \"about\", piece \"t\": unknown text style \"huge\""}},
        {"a bar with no colour to fill, and one that would show a text",
         [] {
             json f = empty_file();
             // Has to be a reference; with plain auto the bars would go into a copy and the file
             // would stay empty.
             auto& pieces = f["screens"]["statistics"]["pieces"];
             pieces.push_back({{"name", "b1"}, {"rect", {0, 0, 10, 100}}, {"source", "bar"}});
             // Has its colour, so only the text style is wrong. Both bars get the same sentence,
             // of which the first expected part quotes just the beginning.
             pieces.push_back({{"name", "b2"},
                               {"rect", {20, 0, 10, 100}},
                               {"source", "bar"},
                               {"colour", "#14213d"},
                               {"text_style", "label"}});
             return f;
         },
         {"screen \"statistics\", piece \"b1\": a bar needs a colour",
          "screen \"statistics\", piece \"b2\": a bar needs a colour and shows no text"}},
        {"a label that names no piece",
         [] {
             json f = empty_file();
             json b = button("ach", {10, 10, 100, 60}, "1");
             // No piece of this name is added, so the label points nowhere.
             b["label"] = "ach.Buttontext.AnswerText";
             f["screens"]["game_over"]["pieces"].push_back(b);
             return f;
         },
         {"screen \"game_over\", piece \"ach\": label \"ach.Buttontext.AnswerText\" is no piece"}},
        {"a key taken twice",
         [] {
             json f = empty_file();
             auto& pieces = f["screens"]["close_app"]["pieces"];
             pieces.push_back(button("gotomenup", {10, 10, 100, 60}, "1"));
             // The later piece is the one reported, and the message names the earlier holder of
             // the key, so both ends of the clash can be found.
             pieces.push_back(button("quitgamexxx", {10, 100, 100, 60}, "1"));
             return f;
         },
         {"screen \"close_app\", piece \"quitgamexxx\": key \"1\" is already \"gotomenup\"'s"}},
        {"a piece twice",
         [] {
             json f = empty_file();
             auto& pieces = f["screens"]["about"]["pieces"];
             pieces.push_back(button("mainmenux6", {10, 10, 100, 60}, "1"));
             // Place and key differ from the first, so the repeated name is the only clash.
             pieces.push_back(button("mainmenux6", {10, 100, 100, 60}, "2"));
             return f;
         },
         {"screen \"about\", piece \"mainmenux6\": the screen has this piece twice"}},
        {"a misspelt field",
         [] {
             json f = empty_file();
             json b = button("settingsx", {10, 10, 100, 60}, "1");
             // The correct "control" field is still there, so the stray one is refused for being
             // unknown and not for leaving something out.
             b["contrl"] = "tap";
             f["screens"]["main_menu"]["pieces"].push_back(b);
             return f;
         },
         {"screen \"main_menu\", piece \"settingsx\": unknown field \"contrl\""}},
        {"a control whose content the layout fixes",
         [] {
             json f = empty_file();
             // The style exists and the text is given, so the entry would do for a plain text
             // piece; it is being a control that rules out fixed content. The whole word "any" is
             // a valid key.
             json b = button("doit", {10, 10, 100, 60}, "any");
             b["source"] = "layout";
             b["text"] = "Go";
             b["text_style"] = "label";
             f["screens"]["splash"]["pieces"].push_back(b);
             return f;
         },
         {"piece \"doit\": a control is set by the engine"}},
        {"a key of two letters and an anchor on a piece that stays put",
         [] {
             json f = empty_file();
             // Two faults on one piece: a key that is neither one character nor the word "any",
             // and an anchor without a "moves" field to use it.
             json b = button("ButtonB", {10, 10, 100, 60}, "ab");
             b["anchor"] = {5, 5};
             f["screens"]["game"]["pieces"].push_back(b);
             return f;
         },
         {"piece \"ButtonB\": key \"ab\" must be one character",
          "piece \"ButtonB\": anchor is only for pieces the engine moves"}},
        {"a role on a piece that takes no touch, and a role taken twice",
         [] {
             json f = empty_file();
             // Has no "control" field, so a role has nothing to act on. The clash of roles below
             // is on another screen, which shows that one parse collects both.
             f["screens"]["about"]["pieces"].push_back(
                 {{"name", "title"}, {"rect", {0, 0, 10, 10}}, {"role", "back"}});
             auto& pieces = f["screens"]["how_to_play"]["pieces"];
             json first = button("mainmenux2", {10, 10, 100, 60}, "1");
             first["role"] = "back";
             json second = button("other", {10, 100, 100, 60}, "2");
             second["role"] = "back";
             pieces.push_back(first);
             pieces.push_back(second);
             return f;
         },
         {"piece \"title\": role is only for controls",
          "piece \"other\": role \"back\" is already \"mainmenux2\"'s"}},
        {"a bad colour in a named style",
         [] {
             json f = empty_file();
             // The styles in these files write colours as "#ffffff"; a colour name is refused. The
             // problem is reported once under the style and not under a screen, as no piece uses
             // it here.
             f["styles"]["label"]["colour"] = "white";
             return f;
         },
         {"test.json: style \"label\": bad colour \"white\""}},
        {"a landscape placement that leaves a piece out or names one the screen lacks",
         [] {
             json f = empty_file();
             auto& menu = f["screens"]["main_menu"];
             menu["pieces"].push_back(button("helpx", {10, 10, 100, 60}, "1"));
             menu["pieces"].push_back(button("soundx", {10, 100, 52, 52}, "2"));
             // A landscape block has to match the screen's pieces in both directions: soundx is
             // left out and ghost is one too many, while helpx is right.
             menu["landscape"] = {{"helpx", {10, 10, 100, 60}}, {"ghost", {0, 0, 10, 10}}};
             return f;
         },
         {"screen \"main_menu\", landscape, piece \"soundx\": missing",
          "screen \"main_menu\", landscape: no piece \"ghost\" on this screen"}},
        {"a landscape rectangle inside the portrait screen but outside the landscape one",
         [] {
             json f = empty_file();
             // The bottom edge is at 500 + 60 = 560, which fits a height of 800 but not the 480 of
             // the turned screen. The same numbers are therefore valid in one place and wrong in
             // the other.
             f["screens"]["game"]["pieces"].push_back(button("ButtonA", {10, 500, 100, 60}, "1"));
             f["screens"]["game"]["landscape"] = {{"ButtonA", {10, 500, 100, 60}}};
             return f;
         },
         {"screen \"game\", landscape, piece \"ButtonA\": rect [10, 500, 100, 60] lies "
          "outside the 800 x 480 screen"}},
        {"landscape entries of the wrong form",
         [] {
             json f = empty_file();
             auto& menu = f["screens"]["main_menu"];
             menu["pieces"].push_back(button("helpx", {10, 10, 100, 60}, "1"));
             menu["pieces"].push_back(button("soundx", {10, 100, 52, 52}, "2"));
             menu["pieces"].push_back(button("quitgamex", {10, 200, 52, 52}, "3"));
             // One wrong entry per piece: no rect at all, a text style on a piece without text,
             // and a field that a landscape entry does not know although a portrait piece may have
             // it.
             menu["landscape"] = {
                 {"helpx", {{"picture_set", "menubuttons"}}},
                 {"soundx", {{"rect", {10, 100, 52, 52}}, {"text_style", "label"}}},
                 {"quitgamex", {{"rect", {10, 200, 52, 52}}, {"colour", "#ffffff"}}}};
             // An empty array names no pieces, but a placement has to be an object even when there
             // is nothing to place.
             f["screens"]["about"]["landscape"] = json::array();
             return f;
         },
         {"landscape, piece \"helpx\": a landscape entry needs a rect",
          "landscape, piece \"soundx\": text_style is only for pieces that show text",
          "landscape, piece \"quitgamex\": unknown field \"colour\"",
          "screen \"about\", landscape: a landscape placement is an object"}},
        {"a piece with another form placed in landscape without it, and one without given it",
         [] {
             json f = empty_file();
             f["screens"]["game"]["pieces"] = {
                 {{"name", "FlagsloadMov"},
                  {"rect", {72, 102, 336, 252}},
                  {"picture_set", "flags"}},
                 {{"name", "questionbubble"},
                  {"rect", {12, 356, 456, 108}},
                  {"picture_set", "bubble"},
                  {"alone", {{"unless", {"FlagsloadMov"}}, {"rect", {12, 160, 456, 300}}}}}};
             // The two entries are wrong in opposite ways: FlagsloadMov has no other form but is
             // given a place for one, while questionbubble has one and gets only a bare rectangle.
             // Without the second check its other form would have no landscape place.
             f["screens"]["game"]["landscape"] = {
                 {"FlagsloadMov",
                  {{"rect", {10, 70, 336, 252}}, {"alone", {{"rect", {0, 0, 9, 9}}}}}},
                 {"questionbubble", {4, 328, 350, 108}}};
             return f;
         },
         {"landscape, piece \"questionbubble\": missing: a piece with an \"alone\" form needs",
          "landscape, piece \"FlagsloadMov\": alone is only for pieces whose portrait placement"}},
    };
    for (const Case& c : cases) {
        const std::string error = parse_error(c.make());
        // All parts are searched in the same error text, so a case that lists several proves they
        // were reported together.
        for (const std::string& part : c.expected)
            EXPECT_NE(error.find(part), std::string::npos) << c.what << ":\n" << error;
    }
}

// Three unrelated faults on three screens: a rectangle that starts left of the screen, a key of
// four letters and a missing screen. A parser that stopped at the first would fail two of the
// searches.
TEST(LayoutFile, EveryProblemIsReportedNotJustTheFirst) {
    json f = empty_file();
    f["screens"]["main_menu"]["pieces"].push_back(button("helpx", {-5, 10, 100, 60}, "1"));
    f["screens"]["game_over"]["pieces"].push_back(button("ach", {10, 10, 100, 60}, "long"));
    f["screens"].erase("categories");
    const std::string error = parse_error(f);
    EXPECT_NE(error.find("\"main_menu\", piece \"helpx\""), std::string::npos) << error;
    EXPECT_NE(error.find("\"game_over\", piece \"ach\""), std::string::npos) << error;
    EXPECT_NE(error.find("\"categories\": missing"), std::string::npos) << error;
    // Three problems on three lines have two line breaks between them. The count therefore also
    // rules out a fourth problem and a line break at the end.
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 2) << error;
}

TEST(LayoutFile, TextThatIsNoJsonIsPlacedByLineAndColumn) {
    std::string error;
    // The stray comma comes after two line breaks, so it is on the third line of the text.
    EXPECT_FALSE(
        Layouts::parse("{\n  \"units\": [480, 800],\n  \"screens\": {,}\n}", "bad.json", error));
    // rfind with position 0 asks whether the error starts with this text. The column that follows
    // is left open.
    EXPECT_EQ(error.rfind("bad.json:3:", 0), 0u) << error;
    EXPECT_NE(error.find("not valid JSON"), std::string::npos) << error;
}

TEST(LayoutFile, AFileThatCannotBeReadIsNamed) {
    // A folder opens as a file would, and fails at the first read.
    for (const std::filesystem::path& file : {std::filesystem::path("/nonexistent/screens.json"),
                                              std::filesystem::temp_directory_path()}) {
        std::string error;
        EXPECT_FALSE(Layouts::load(file, error));
        // Compared as a whole, so nothing else may be added to the message, and the path is the
        // one the caller passed.
        EXPECT_EQ(error, file.string() + ": cannot be read");
    }
}

// ---- geometry ------------------------------------------------------------------------

TEST(Layouts, TheTopMostControlHoldingThePointTakesIt) {
    json f = empty_file();
    auto& pieces = f["screens"]["main_menu"]["pieces"];
    // Covers x from 100 to 300 and y from 100 to 200; "over" covers 150 to 200 and 120 to 170
    // inside it.
    json under = button("under", {100, 100, 200, 100}, "1");
    json over = button("over", {150, 120, 50, 50}, "2");
    over["z"] = 11;
    pieces.push_back(over);  // listed first, drawn later for its higher z
    pieces.push_back(under);
    // Covers the whole screen with the highest z, but it is no control. If hit-testing looked at
    // it, each point below would miss.
    pieces.push_back({{"name", "art"}, {"rect", {0, 0, 480, 800}}, {"z", 20}});
    const Layouts layouts = parsed(f);

    struct Case {
        double x, y;
        const char* expected;  // nullptr for none
    };
    // The left and top edges belong to a control, the right and bottom ones do not. So (100, 100)
    // hits "under" and (300, 150) hits nothing, while (200, 130) lies on the right edge of "over"
    // and falls through to "under".
    for (const Case& c :
         {Case{160, 130, "over"}, Case{120, 110, "under"}, Case{100, 100, "under"},
          Case{299.9, 199.9, "under"}, Case{300, 150, nullptr}, Case{200, 200, nullptr},
          Case{99.9, 150, nullptr}, Case{200, 130, "under"}}) {
        const Piece* hit = layouts.control_at(Screen::main_menu, c.x, c.y);
        // Since hit->name is a std::string, both sides become strings and are compared by content
        // and not by address.
        EXPECT_EQ(hit ? hit->name : "none", c.expected ? c.expected : "none")
            << "at " << c.x << ", " << c.y;
    }
    // The same point on a screen without controls: pieces of one screen do not answer for another.
    EXPECT_EQ(layouts.control_at(Screen::game, 160, 130), nullptr);
}

TEST(Layouts, WithAViewOnlyShownControlsWhereTheEngineMovedThemTakeTouches) {
    json f = empty_file();
    auto& pieces = f["screens"]["game"]["pieces"];
    pieces.push_back(button("under", {100, 100, 200, 100}, "1"));
    json over = button("over", {150, 120, 50, 50}, "2");
    over["z"] = 11;
    pieces.push_back(over);
    json moving = button("mover", {0, 0, 20, 20}, "3");
    moving["moves"] = "xy";
    moving["anchor"] = {10, 10};
    pieces.push_back(moving);
    const Layouts layouts = parsed(f);

    // A fresh view hides nothing and has moved nothing, so the first answer is the one the layout
    // alone would give.
    View view;
    EXPECT_EQ(layouts.control_at(Screen::game, 160, 130, view)->name, "over");
    // A hidden control does not block the point: the touch goes on to the next one below, and to
    // none once that is hidden too.
    view.hide("over");
    EXPECT_EQ(layouts.control_at(Screen::game, 160, 130, view)->name, "under");
    view.hide("under");
    EXPECT_EQ(layouts.control_at(Screen::game, 160, 130, view), nullptr);

    EXPECT_EQ(layouts.control_at(Screen::game, 5, 5, view)->name, "mover");
    // The anchor (10, 10) lands on (400, 700), which puts the corner at (390, 690). So (391, 691)
    // is now inside, and the old place at (5, 5) is free.
    view.move_to("mover", 400, 700);
    EXPECT_EQ(layouts.control_at(Screen::game, 5, 5, view), nullptr);
    EXPECT_EQ(layouts.control_at(Screen::game, 391, 691, view)->name, "mover");
}

// Escape and the menu key reach these by role, whatever their labels say.
TEST(ShippedLayout, EveryScreenLeftForTheMenuHasABackControlAndTheGameItsMenu) {
    for (Screen s : {Screen::game_over, Screen::achievements, Screen::medal_detail,
                     Screen::how_to_play, Screen::about, Screen::close_app, Screen::categories}) {
        const Piece* back = shipped().control_with_role(s, layout::kBackRole);
        // Has to be an ASSERT, as the next line dereferences back.
        ASSERT_NE(back, nullptr) << screen_name(s);
        EXPECT_TRUE(back->control) << screen_name(s);
    }
    EXPECT_EQ(shipped().control_with_role(Screen::game, layout::kMenuRole)->name, role::game::menu);
    EXPECT_EQ(shipped().control_with_role(Screen::categories, layout::kBackRole)->name,
              role::categories::back);
    // The main menu has nothing to go back to, so asking for the role there gives null, which
    // callers have to expect.
    EXPECT_EQ(shipped().control_with_role(Screen::main_menu, layout::kBackRole), nullptr);
}

TEST(Layouts, ControlsComeInReadingOrderAndKeysFindThem) {
    json f = empty_file();
    auto& pieces = f["screens"]["categories"]["pieces"];
    // Added in the reverse of reading order and with the same z, so neither file order nor drawing
    // order can produce the expected result by chance.
    pieces.push_back(button("bottom", {10, 500, 100, 60}, "3"));
    pieces.push_back(button("top_right", {300, 10, 100, 60}, "2"));
    pieces.push_back(button("top_left", {10, 10, 100, 60}, "1"));
    // The key "any" makes this control the one for keys that no other control holds.
    json start = button("start", {10, 700, 100, 60}, "any");
    start.erase("control");
    start["control"] = "touch_down";
    pieces.push_back(start);
    const Layouts layouts = parsed(f);

    std::vector<std::string> order;
    for (const Piece* c : layouts.controls(Screen::categories))
        order.push_back(c->name);
    // By y first and then by x: top_left and top_right share y = 10, so x decides between 10 and
    // 300; the other two follow at 500 and 700.
    EXPECT_EQ(order, (std::vector<std::string>{"top_left", "top_right", "bottom", "start"}));

    // A control's own key wins over "any", even though "start" would take it as well.
    EXPECT_EQ(layouts.control_for_key(Screen::categories, "2")->name, "top_right");
    EXPECT_EQ(layouts.control_for_key(Screen::categories, "x")->name, "start");
    EXPECT_TRUE(layouts.control_for_key(Screen::categories, "x")->touch_down);
    EXPECT_EQ(layouts.control_for_key(Screen::about, "1"), nullptr);
}

TEST(Layouts, MovedPiecesLandTheirAnchorOnTheEnginesPosition) {
    // Built by hand without a parser, so only the fields set here matter: a line that moves along
    // y and is held at its middle, 2 below its top edge.
    Piece line;
    line.rect = {120, 180, 302, 4};
    line.moves = Moves::y;
    line.anchor_y = 2;
    ::globequiz::Piece state;
    EXPECT_EQ(placed(line, state), line.rect) << "not moved yet";
    state.x = 999;
    state.y = 146;
    state.moved = true;
    // The top edge is 146 - 2 = 144. The 999 is there to show that x is ignored for a piece that
    // moves along y alone. The extra parentheses keep the macro from splitting the braces at their
    // commas.
    EXPECT_EQ(placed(line, state), (Rect{120, 144, 302, 4})) << "x stays where the layout has it";

    Piece dot;
    dot.rect = {264, 175, 14, 14};
    dot.moves = Moves::xy;
    dot.anchor_x = dot.anchor_y = 7;
    state.x = 197;
    state.y = 219;
    // On both axes the corner is the position less the anchor: 197 - 7 = 190 and 219 - 7 = 212.
    // The state is still marked as moved from above.
    EXPECT_EQ(placed(dot, state), (Rect{190, 212, 14, 14}));
}

TEST(Layouts, ALandscapeBlockMovesThePiecesAndAScreenWithoutOneKeepsItsPortraitPlace) {
    json f = empty_file();
    auto& menu = f["screens"]["main_menu"];
    menu["pieces"].push_back(button("helpx", {10, 700, 100, 60}, "1"));
    menu["pieces"].push_back(
        {{"name", "backgroundx"}, {"rect", {0, 0, 480, 800}}, {"picture_set", "backgroundx"}});
    // Shows both forms an entry may take: a bare rectangle, or an object that has a rect and may
    // change the picture set too.
    menu["landscape"] = {{"helpx", {600, 400, 120, 60}},
                         {"backgroundx", {{"rect", {0, 0, 800, 480}}, {"picture_set", "wide"}}}};
    f["screens"]["about"]["pieces"].push_back(button("mainmenux6", {100, 700, 280, 60}, "m"));
    const Layouts tall = parsed(f);
    // tall is kept beside it, as the checks below also show that oriented() makes a copy and
    // leaves its source in portrait.
    const Layouts wide = tall.oriented(Orientation::landscape);
    EXPECT_EQ(wide.orientation(), Orientation::landscape);

    EXPECT_EQ(tall.piece(Screen::main_menu, "helpx")->rect, (Rect{10, 700, 100, 60}));
    EXPECT_EQ(wide.piece(Screen::main_menu, "helpx")->rect, (Rect{600, 400, 120, 60}));
    // Touches follow the new place: helpx now covers x from 600 to 720 and y from 400 to 460. The
    // next point lies in its old portrait rectangle and has to miss.
    EXPECT_EQ(wide.control_at(Screen::main_menu, 650, 420)->name, "helpx");
    EXPECT_EQ(wide.control_at(Screen::main_menu, 50, 720), nullptr);
    // The landscape set replaces the whole list. If it were added to it, the portrait picture
    // would still be among the sets.
    EXPECT_EQ(wide.piece(Screen::main_menu, "backgroundx")->picture_sets,
              std::vector<std::string>{"wide"});
    EXPECT_EQ(tall.piece(Screen::main_menu, "backgroundx")->picture_set, "backgroundx");
    EXPECT_EQ(wide.units(Screen::main_menu).width, 800);

    // Unplaced: drawn in portrait, letterboxed, even in a wide window.
    EXPECT_TRUE(wide.placed_in(Orientation::landscape, Screen::main_menu));
    EXPECT_FALSE(wide.placed_in(Orientation::landscape, Screen::about));
    // Portrait needs no block of its own, so a screen counts as placed there even without a
    // landscape one.
    EXPECT_TRUE(wide.placed_in(Orientation::portrait, Screen::about));
    EXPECT_EQ(wide.units(Screen::about).width, 480);
    EXPECT_EQ(wide.units(Screen::about).height, 800);
    EXPECT_EQ(wide.piece(Screen::about, "mainmenux6")->rect, (Rect{100, 700, 280, 60}));
}

TEST(Layouts, AMovedPieceInLandscapeCarriesTheEnginesPortraitPositionAcross) {
    json f = empty_file();
    json dot = {
        {"name", "mapdotx"}, {"rect", {233, 221, 14, 14}}, {"moves", "xy"}, {"anchor", {7, 7}}};
    f["screens"]["game"]["pieces"].push_back(dot);
    // Moved 300 right and 100 up, and drawn twice the size.
    f["screens"]["game"]["landscape"] = {{"mapdotx", {533, 121, 28, 28}}};
    const Layouts wide = parsed(f).oriented(Orientation::landscape);
    const Piece& p = *wide.piece(Screen::game, "mapdotx");
    ::globequiz::Piece state;
    // Until the engine moves it, the piece takes the landscape rectangle as written, and the zero
    // position in the state is not converted.
    EXPECT_EQ(placed(p, state), (Rect{533, 121, 28, 28})) << "not moved yet";
    state.moved = true;
    state.x = 240;
    state.y = 228;
    // (240, 228) is 7 right of and 7 below the portrait rectangle's corner: twice that here.
    EXPECT_EQ(placed(p, state), (Rect{533, 121, 28, 28}));
    state.x = 250;
    // The position is 250 - 233 = 17 right of the portrait corner, doubled to 34 by the scale. The
    // anchor of 7 doubles to 14 as well, so the left edge is at 533 + 34 - 14 = 553.
    EXPECT_EQ(placed(p, state).x, 533 + 2 * (250 - 233) - 14);
}

// A question with no picture takes the picture's room: the bubble and its text take their
// other form while none of the pictures is shown, and their own as soon as one is.
TEST(Layouts, APieceTakesItsOtherFormOnlyWhileNoneOfThePiecesItWaitsOnIsShown) {
    json f = empty_file();
    f["styles"]["big"] = {{"font", "bold"}, {"size", 30}, {"min_size", 16}, {"colour", "#000000"}};
    f["screens"]["game"]["pieces"] = {
        {{"name", "FlagsloadMov"}, {"rect", {72, 102, 336, 252}}, {"picture_set", "flags"}},
        {{"name", "Olympics"}, {"rect", {72, 102, 336, 252}}, {"picture_set", "olympics"}},
        {{"name", "Olympics.snowx"}, {"rect", {72, 102, 336, 252}}, {"picture_set", "snow"}},
        {{"name", "questionbubble"},
         {"rect", {12, 356, 456, 108}},
         {"picture_set", "bubble"},
         {"alone",
          {{"unless", {"FlagsloadMov", "Olympics.snowx"}},
           {"rect", {12, 160, 456, 300}},
           {"picture_set", "tall bubble"}}}},
        {{"name", "QuestionXX.questiontexx"},
         {"rect", {32, 378, 416, 76}},
         {"text_style", "label"},
         {"alone", {{"unless", {"FlagsloadMov"}}, {"text_style", "big"}}}},
    };
    const Layouts layouts = parsed(f);
    // The two pieces wait on different lists: the bubble on the flag and the snow, the text on the
    // flag alone. That lets one view put them into different forms.
    const Piece& bubble = *layouts.piece(Screen::game, "questionbubble");
    const Piece& text = *layouts.piece(Screen::game, "QuestionXX.questiontexx");
    struct Case {
        bool flag, olympics, snow;
        bool bubble_alone, text_alone;
    };
    // Row two shows the difference: the flag is hidden but the snow is there, so the bubble stays
    // and only the text changes. In row four Olympics itself is shown, yet the bubble does not
    // wait on it, and with flag and snow both hidden it takes its other form.
    const Case cases[] = {
        {true, true, true, false, false}, {false, true, true, false, true},
        {false, false, true, true, true},  // the snow is hidden with the picture it sits in
        {false, true, false, true, true}, {true, false, false, false, false},
    };
    for (const Case& c : cases) {
        View view;
        if (!c.flag)
            view.hide("FlagsloadMov");
        if (!c.olympics)
            view.hide("Olympics");
        if (!c.snow)
            view.hide("Olympics.snowx");
        const Piece& b = arranged(bubble, view);
        const Piece& t = arranged(text, view);
        // Gives the three flags as digits, such as 011 for a hidden flag with Olympics and snow
        // shown, so that a failure names its row.
        const std::string where =
            std::to_string(c.flag) + std::to_string(c.olympics) + std::to_string(c.snow);
        EXPECT_EQ(b.rect, (c.bubble_alone ? Rect{12, 160, 456, 300} : Rect{12, 356, 456, 108}))
            << where;
        EXPECT_EQ(b.picture_set, c.bubble_alone ? "tall bubble" : "bubble") << where;
        // Only what the other form names changes: the text keeps its rectangle.
        EXPECT_EQ(t.rect, (Rect{32, 378, 416, 76})) << where;
        // Size 20 comes from the style "label" and 30 from "big", so the size tells which style is
        // in force.
        EXPECT_EQ(t.text->size, c.text_alone ? 30 : 20) << where;
        EXPECT_EQ(t.name, "QuestionXX.questiontexx");
    }

    // In landscape the other form has its own place; what it changes is kept.
    f["screens"]["game"]["landscape"] = {
        {"FlagsloadMov", {10, 70, 336, 252}},
        {"Olympics", {10, 70, 336, 252}},
        {"Olympics.snowx", {10, 70, 336, 252}},
        {"questionbubble",
         {{"rect", {4, 328, 350, 108}}, {"alone", {{"rect", {4, 138, 350, 230}}}}}},
        {"QuestionXX.questiontexx",
         {{"rect", {18, 346, 322, 86}}, {"alone", {{"rect", {22, 158, 313, 190}}}}}}};
    const Layouts wide = parsed(f).oriented(Orientation::landscape);
    // The snow is not hidden by name; it goes with Olympics, in which it is nested, and so the
    // bubble has nothing left to wait on.
    View none;
    none.hide("FlagsloadMov");
    none.hide("Olympics");
    const Piece& wide_bubble = arranged(*wide.piece(Screen::game, "questionbubble"), none);
    EXPECT_EQ(wide_bubble.rect, (Rect{4, 138, 350, 230}));
    // The landscape entry gives its other form only a rect, so the picture set has to come from
    // the portrait one.
    EXPECT_EQ(wide_bubble.picture_set, "tall bubble");
    const Piece& wide_text = arranged(*wide.piece(Screen::game, "QuestionXX.questiontexx"), none);
    // In portrait the other form of the text had no rectangle of its own, but here it is given
    // one. The size of 30 checked next still comes from the portrait form.
    EXPECT_EQ(wide_text.rect, (Rect{22, 158, 313, 190}));
    EXPECT_EQ(wide_text.text->size, 30);
    // Nothing is hidden, so the bubble takes its plain landscape rectangle and not the one for its
    // other form.
    View flag;
    EXPECT_EQ(arranged(*wide.piece(Screen::game, "questionbubble"), flag).rect,
              (Rect{4, 328, 350, 108}));
}

TEST(Layouts, APieceIsShownOnlyWhenEveryPieceItIsNestedInIs) {
    View view;
    // The view has not been told about this name, and a piece counts as shown until it or one it
    // is nested in is hidden.
    EXPECT_TRUE(shown(view, "ButtonA.Buttontext.AnswerText"));
    view.hide("ButtonA");
    // Only the outermost piece was hidden, two levels up, so the check has to climb all the way
    // and not just to the direct parent.
    EXPECT_FALSE(shown(view, "ButtonA.Buttontext.AnswerText"));
    EXPECT_FALSE(shown(view, "ButtonA"));
    // The paths end in the same words, but hiding reaches down from ButtonA and not across to its
    // neighbour.
    EXPECT_TRUE(shown(view, "ButtonB.Buttontext.AnswerText"));
    // The parent is the name up to its last dot, so just one level is taken off. A name without a
    // dot has none and gives an empty string.
    EXPECT_EQ(parent_of("ButtonA.Buttontext.AnswerText"), "ButtonA.Buttontext");
    EXPECT_EQ(parent_of("ButtonA"), "");
}

}  // namespace
}  // namespace globequiz::layout
