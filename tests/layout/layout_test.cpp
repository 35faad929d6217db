// The layout file: the shipped one loads and fits the pictures it names, a broken one is
// refused with every problem named by file, screen and piece, and hit-testing finds the
// control a host's pointer lands on.
#include "layout/layout.h"
#include "support/shipped_layout.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "names/piece_names.h"
#include "platform/picture_files.h"

namespace globequiz::layout {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kAssets = fs::path(GLOBEQUIZ_ASSETS_DIR);

const Layouts& shipped() {
    return testing::shipped_layouts();
}

// A file with every screen and no pieces; tests put in what they need.
json empty_file() {
    json screens = json::object();
    for (Screen s : kScreens)
        screens[std::string(screen_name(s))] = {{"pieces", json::array()}};
    return {
        {"units", {480, 800}},
        {"styles",
         {{"label", {{"font", "bold"}, {"size", 20}, {"min_size", 12}, {"colour", "#ffffff"}}}}},
        {"screens", screens}};
}

json button(const std::string& name, std::vector<double> rect, const std::string& key) {
    return {{"name", name}, {"rect", rect}, {"z", 10}, {"control", "tap"}, {"key", key}};
}

Layouts parsed(const json& file) {
    std::string error;
    auto layouts = Layouts::parse(file.dump(), "test.json", error);
    EXPECT_TRUE(layouts.has_value()) << error;
    return layouts.value_or(Layouts{});
}

std::string parse_error(const json& file) {
    std::string error;
    EXPECT_FALSE(Layouts::parse(file.dump(), "test.json", error).has_value());
    return error;
}

// ---- the shipped file ----------------------------------------------------------------

TEST(ShippedLayout, EveryPictureSetItNamesIsInThePictureManifest) {
    std::string error;
    const auto pictures = PictureFiles::open(kAssets / "pictures", error);
    ASSERT_TRUE(pictures.has_value()) << error;
    for (Screen s : kScreens) {
        for (const Piece& p : shipped().screen(s).pieces) {
            const std::string where = std::string(screen_name(s)) + " " + p.name;
            for (const std::string& set : p.picture_sets)
                EXPECT_TRUE(pictures->size(set).has_value()) << where << ": no set " << set;
            if (p.fixed_picture > 0) {
                EXPECT_TRUE(pictures->file(p.picture_set, p.fixed_picture).has_value())
                    << where << ": no picture " << p.fixed_picture << " in " << p.picture_set;
            }
            if (!p.text_file.empty()) {
                EXPECT_TRUE(fs::is_regular_file(kAssets / p.text_file)) << where;
            }
        }
    }
}

TEST(ShippedLayout, EveryControlIsNamedReachableByKeyAndFoundAtItsCentre) {
    for (Screen s : kScreens) {
        const std::string screen(screen_name(s));
        std::set<std::string> keys;
        for (const Piece* c : shipped().controls(s)) {
            EXPECT_FALSE(c->label.empty() && c->caption.empty())
                << screen << " " << c->name << " has neither a label nor a caption";
            EXPECT_FALSE(c->key.empty()) << screen << " " << c->name << " has no key";
            EXPECT_EQ(shipped().control_for_key(s, c->key), c) << screen << " " << c->name;
            const double cx = c->rect.x + c->rect.width / 2;
            const double cy = c->rect.y + c->rect.height / 2;
            EXPECT_EQ(shipped().control_at(s, cx, cy), c)
                << screen << " " << c->name << " is covered at its centre";
        }
    }
    // The screens a player must be able to leave all offer a way on.
    for (Screen s : {Screen::splash, Screen::main_menu, Screen::game, Screen::game_over,
                     Screen::achievements, Screen::medal_detail, Screen::how_to_play, Screen::about,
                     Screen::close_app, Screen::categories}) {
        EXPECT_FALSE(shipped().controls(s).empty()) << screen_name(s);
    }
}

TEST(ShippedLayout, NoTwoControlsOfAScreenOverlap) {
    for (Screen s : kScreens) {
        const auto controls = shipped().controls(s);
        for (std::size_t i = 0; i < controls.size(); ++i) {
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                const Rect& a = controls[i]->rect;
                const Rect& b = controls[j]->rect;
                const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x ||
                                   a.y + a.height <= b.y || b.y + b.height <= a.y;
                EXPECT_TRUE(apart)
                    << screen_name(s) << ": " << controls[i]->name << " and " << controls[j]->name;
            }
        }
    }
}

TEST(ShippedLayout, PiecesComeInDrawingOrder) {
    for (Screen s : kScreens) {
        const auto& pieces = shipped().screen(s).pieces;
        for (std::size_t i = 1; i < pieces.size(); ++i)
            EXPECT_LE(pieces[i - 1].z, pieces[i].z) << screen_name(s) << " " << pieces[i].name;
    }
    // A button's label is drawn over the button, its glow under it.
    const Piece* button = shipped().piece(Screen::main_menu, "startgamex");
    ASSERT_NE(button, nullptr);
    EXPECT_GT(shipped().piece(Screen::main_menu, button->label)->z, button->z);
    EXPECT_LT(shipped().piece(Screen::main_menu, "startgamex.glowx")->z, button->z);
}

// ---- a broken file -------------------------------------------------------------------

TEST(LayoutFile, ProblemsAreNamedByFileScreenAndPiece) {
    struct Case {
        const char* what;
        json (*make)();
        std::vector<std::string> expected;  // each must appear in the error
    };
    const std::vector<Case> cases = {
        {"a missing screen",
         [] {
             json f = empty_file();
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
             f["screens"]["main_menu"]["pieces"].push_back(
                 button("helpx", {400, 10, 100, 60}, "1"));
             return f;
         },
         {"screen \"main_menu\", piece \"helpx\": rect [400, 10, 100, 60] lies outside"}},
        {"a rectangle with no area",
         [] {
             json f = empty_file();
             f["screens"]["game"]["pieces"].push_back(button("ButtonA", {10, 10, 0, 60}, "1"));
             return f;
         },
         {"screen \"game\", piece \"ButtonA\": rect [10, 10, 0, 60] has no area"}},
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
             auto& pieces = f["screens"]["statistics"]["pieces"];
             pieces.push_back({{"name", "b1"}, {"rect", {0, 0, 10, 100}}, {"source", "bar"}});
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
             pieces.push_back(button("quitgamexxx", {10, 100, 100, 60}, "1"));
             return f;
         },
         {"screen \"close_app\", piece \"quitgamexxx\": key \"1\" is already \"gotomenup\"'s"}},
        {"a piece twice",
         [] {
             json f = empty_file();
             auto& pieces = f["screens"]["about"]["pieces"];
             pieces.push_back(button("mainmenux6", {10, 10, 100, 60}, "1"));
             pieces.push_back(button("mainmenux6", {10, 100, 100, 60}, "2"));
             return f;
         },
         {"screen \"about\", piece \"mainmenux6\": the screen has this piece twice"}},
        {"a misspelt field",
         [] {
             json f = empty_file();
             json b = button("settingsx", {10, 10, 100, 60}, "1");
             b["contrl"] = "tap";
             f["screens"]["main_menu"]["pieces"].push_back(b);
             return f;
         },
         {"screen \"main_menu\", piece \"settingsx\": unknown field \"contrl\""}},
        {"a control whose content the layout fixes",
         [] {
             json f = empty_file();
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
             f["styles"]["label"]["colour"] = "white";
             return f;
         },
         {"test.json: style \"label\": bad colour \"white\""}},
    };
    for (const Case& c : cases) {
        const std::string error = parse_error(c.make());
        for (const std::string& part : c.expected)
            EXPECT_NE(error.find(part), std::string::npos) << c.what << ":\n" << error;
    }
}

TEST(LayoutFile, EveryProblemIsReportedNotJustTheFirst) {
    json f = empty_file();
    f["screens"]["main_menu"]["pieces"].push_back(button("helpx", {-5, 10, 100, 60}, "1"));
    f["screens"]["game_over"]["pieces"].push_back(button("ach", {10, 10, 100, 60}, "long"));
    f["screens"].erase("categories");
    const std::string error = parse_error(f);
    EXPECT_NE(error.find("\"main_menu\", piece \"helpx\""), std::string::npos) << error;
    EXPECT_NE(error.find("\"game_over\", piece \"ach\""), std::string::npos) << error;
    EXPECT_NE(error.find("\"categories\": missing"), std::string::npos) << error;
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 2) << error;
}

TEST(LayoutFile, TextThatIsNoJsonIsPlacedByLineAndColumn) {
    std::string error;
    EXPECT_FALSE(
        Layouts::parse("{\n  \"units\": [480, 800],\n  \"screens\": {,}\n}", "bad.json", error));
    EXPECT_EQ(error.rfind("bad.json:3:", 0), 0u) << error;
    EXPECT_NE(error.find("not valid JSON"), std::string::npos) << error;
}

TEST(LayoutFile, AFileThatCannotBeReadIsNamed) {
    std::string error;
    EXPECT_FALSE(Layouts::load("/nonexistent/screens.json", error));
    EXPECT_EQ(error, "/nonexistent/screens.json: cannot be read");
}

// ---- geometry ------------------------------------------------------------------------

TEST(Layouts, TheTopMostControlHoldingThePointTakesIt) {
    json f = empty_file();
    auto& pieces = f["screens"]["main_menu"]["pieces"];
    json under = button("under", {100, 100, 200, 100}, "1");
    json over = button("over", {150, 120, 50, 50}, "2");
    over["z"] = 11;
    pieces.push_back(over);  // listed first, drawn later for its higher z
    pieces.push_back(under);
    pieces.push_back({{"name", "art"}, {"rect", {0, 0, 480, 800}}, {"z", 20}});
    const Layouts layouts = parsed(f);

    struct Case {
        double x, y;
        const char* expected;  // nullptr for none
    };
    for (const Case& c :
         {Case{160, 130, "over"}, Case{120, 110, "under"}, Case{100, 100, "under"},
          Case{299.9, 199.9, "under"}, Case{300, 150, nullptr}, Case{200, 200, nullptr},
          Case{99.9, 150, nullptr}, Case{200, 130, "under"}}) {
        const Piece* hit = layouts.control_at(Screen::main_menu, c.x, c.y);
        EXPECT_EQ(hit ? hit->name : "none", c.expected ? c.expected : "none")
            << "at " << c.x << ", " << c.y;
    }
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

    View view;
    EXPECT_EQ(layouts.control_at(Screen::game, 160, 130, view)->name, "over");
    view.hide("over");
    EXPECT_EQ(layouts.control_at(Screen::game, 160, 130, view)->name, "under");
    view.hide("under");
    EXPECT_EQ(layouts.control_at(Screen::game, 160, 130, view), nullptr);

    EXPECT_EQ(layouts.control_at(Screen::game, 5, 5, view)->name, "mover");
    view.move_to("mover", 400, 700);
    EXPECT_EQ(layouts.control_at(Screen::game, 5, 5, view), nullptr);
    EXPECT_EQ(layouts.control_at(Screen::game, 391, 691, view)->name, "mover");
}

// Escape and the menu key reach these by role, whatever their labels say.
TEST(ShippedLayout, EveryScreenLeftForTheMenuHasABackControlAndTheGameItsMenu) {
    for (Screen s : {Screen::game_over, Screen::achievements, Screen::medal_detail,
                     Screen::how_to_play, Screen::about, Screen::close_app, Screen::categories}) {
        const Piece* back = shipped().control_with_role(s, layout::kBackRole);
        ASSERT_NE(back, nullptr) << screen_name(s);
        EXPECT_TRUE(back->control) << screen_name(s);
    }
    EXPECT_EQ(shipped().control_with_role(Screen::game, layout::kMenuRole)->name, role::game::menu);
    EXPECT_EQ(shipped().control_with_role(Screen::categories, layout::kBackRole)->name,
              role::categories::back);
    EXPECT_EQ(shipped().control_with_role(Screen::main_menu, layout::kBackRole), nullptr);
}

TEST(Layouts, ControlsComeInReadingOrderAndKeysFindThem) {
    json f = empty_file();
    auto& pieces = f["screens"]["categories"]["pieces"];
    pieces.push_back(button("bottom", {10, 500, 100, 60}, "3"));
    pieces.push_back(button("top_right", {300, 10, 100, 60}, "2"));
    pieces.push_back(button("top_left", {10, 10, 100, 60}, "1"));
    json start = button("start", {10, 700, 100, 60}, "any");
    start.erase("control");
    start["control"] = "touch_down";
    pieces.push_back(start);
    const Layouts layouts = parsed(f);

    std::vector<std::string> order;
    for (const Piece* c : layouts.controls(Screen::categories))
        order.push_back(c->name);
    EXPECT_EQ(order, (std::vector<std::string>{"top_left", "top_right", "bottom", "start"}));

    EXPECT_EQ(layouts.control_for_key(Screen::categories, "2")->name, "top_right");
    EXPECT_EQ(layouts.control_for_key(Screen::categories, "x")->name, "start");
    EXPECT_TRUE(layouts.control_for_key(Screen::categories, "x")->touch_down);
    EXPECT_EQ(layouts.control_for_key(Screen::about, "1"), nullptr);
}

TEST(Layouts, MovedPiecesLandTheirAnchorOnTheEnginesPosition) {
    Piece line;
    line.rect = {120, 180, 302, 4};
    line.moves = Moves::y;
    line.anchor_y = 2;
    ::globequiz::Piece state;
    EXPECT_EQ(placed(line, state), line.rect) << "not moved yet";
    state.x = 999;
    state.y = 146;
    state.moved = true;
    EXPECT_EQ(placed(line, state), (Rect{120, 144, 302, 4})) << "x stays where the layout has it";

    Piece dot;
    dot.rect = {264, 175, 14, 14};
    dot.moves = Moves::xy;
    dot.anchor_x = dot.anchor_y = 7;
    state.x = 197;
    state.y = 219;
    EXPECT_EQ(placed(dot, state), (Rect{190, 212, 14, 14}));
}

TEST(Layouts, APieceIsShownOnlyWhenEveryPieceItIsNestedInIs) {
    View view;
    EXPECT_TRUE(shown(view, "ButtonA.Buttontext.AnswerText"));
    view.hide("ButtonA");
    EXPECT_FALSE(shown(view, "ButtonA.Buttontext.AnswerText"));
    EXPECT_FALSE(shown(view, "ButtonA"));
    EXPECT_TRUE(shown(view, "ButtonB.Buttontext.AnswerText"));
    EXPECT_EQ(parent_of("ButtonA.Buttontext.AnswerText"), "ButtonA.Buttontext");
    EXPECT_EQ(parent_of("ButtonA"), "");
}

}  // namespace
}  // namespace globequiz::layout
