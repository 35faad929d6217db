// The terminal game's screens: the keys it offers and what they are called come from the
// layout file, and each key reaches the control the layout binds it to.
#include "terminal_screen.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/engine_internals.h"
#include "names/piece_names.h"
#include "platform/directory_content_source.h"
#include "platform/key_value_store.h"
#include "records/statistics.h"
#include "shell/random.h"
#include "support/shipped_layout.h"

namespace globequiz::sim {
namespace {

namespace fs = std::filesystem;
const fs::path kAssets = GLOBEQUIZ_ASSETS_DIR;
constexpr int kRows = 24;
constexpr int kColumns = 80;

std::string shipped_text() {
    std::ifstream in(kAssets / layout::kLayoutFile);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

layout::Layouts parsed(const std::string& text) {
    std::string error;
    auto layouts = layout::Layouts::parse(text, "screens.json", error);
    EXPECT_TRUE(layouts.has_value()) << error;
    return layouts.value_or(layout::Layouts{});
}

// An engine on the shipped content, driven only through the terminal's keys and frames.
class TerminalGame {
  public:
    explicit TerminalGame(const layout::Layouts& layouts)
        : random_(7),
          content_(kAssets / "content"),
          engine_(services()),
          terminal_(layouts, kAssets, std::nullopt, ColourDepth::true_colour) {
        engine_.launch();
        run_until([&] { return engine_.screen() == Screen::splash; });
    }

    std::string screen() { return terminal_.render(engine_, kRows, kColumns); }
    // A key, then the frames until the screen it leads to waits for input again.
    bool press(char key) {
        const bool took = terminal_.press(engine_, key, kRows, kColumns);
        if (engine_.screen() != Screen::game && engine_.screen() != Screen::splash_animation)
            run_until([&] { return !engine_.next_due().has_value(); });
        return took;
    }
    Engine& engine() { return engine_; }

    template <typename Done>
    void run_until(Done done) {
        for (int i = 0; i < 2000 && !done(); ++i)
            engine_.frame(kTickMillis);
        ASSERT_TRUE(done());
    }

  private:
    EngineServices services() {
        EngineServices s{random_, store_};
        s.content = &content_;
        return s;
    }
    Xoshiro256 random_;
    MemoryKeyValueStore store_;
    DirectoryContentSource content_;
    Engine engine_;
    TerminalScreen terminal_;
};

void expect_lines(const std::string& screen, const std::vector<std::string>& lines) {
    std::size_t from = 0;
    for (const std::string& line : lines) {
        const auto at = screen.find("\n" + line + "\n", from);
        ASSERT_NE(at, std::string::npos) << "no line \"" << line << "\" (in order) in:\n" << screen;
        from = at + 1;
    }
}

TEST(TerminalScreen, EachScreenOffersTheLayoutsKeysUnderTheNamesItsControlsShow) {
    TerminalGame game(testing::shipped_layouts());
    expect_lines(game.screen(), {"  Press to start  (any key)"});
    EXPECT_TRUE(game.press('q'));
    EXPECT_EQ(game.engine().screen(), Screen::splash_animation);
    game.run_until([&] { return game.engine().screen() == Screen::main_menu; });
    expect_lines(game.screen(), {"  1  New game", "  2  How to play", "  3  Achievements",
                                 "  4  About", "  5  Close app", "  6  Categories"});

    EXPECT_TRUE(game.press('6'));
    expect_lines(game.screen(), {"  1  [on ] Currencies", "  6  [on ] Coordinates",
                                 "  7  Expert questions: off", "", "  m  Main menu"});
    EXPECT_TRUE(game.press('1'));
    expect_lines(game.screen(), {"  1  [off] Currencies", "  2  [on ] Olympics & World Cup"});
    EXPECT_TRUE(game.press('7'));
    expect_lines(game.screen(), {"  7  Expert questions: on"});
    EXPECT_TRUE(game.press('7'));
    EXPECT_FALSE(game.press('8')) << "no eighth control";
    EXPECT_TRUE(game.press('m'));

    EXPECT_TRUE(game.press('2'));
    const std::string help = game.screen();
    EXPECT_NE(help.find("GLOBE QUIZ  -  How to play"), std::string::npos) << help;
    EXPECT_NE(help.find("  Each game lasts 120 seconds."), std::string::npos) << help;
    expect_lines(help, {"  Time 120    Score 0", "", "  m  Main menu"});
    EXPECT_TRUE(game.press('m'));

    EXPECT_TRUE(game.press('4'));
    const std::string about = game.screen();
    EXPECT_NE(about.find("  Globe Quiz\n\n  A timed quiz about the world"), std::string::npos)
        << about;
    expect_lines(about, {"  space  more", "  m  Main menu"});
    EXPECT_TRUE(game.press(' '));
    EXPECT_NE(game.screen(), about) << "space turns the page";
    EXPECT_TRUE(game.press('m'));

    EXPECT_TRUE(game.press('5'));
    const std::string close = game.screen();
    EXPECT_NE(close.find("  Close the app?"), std::string::npos) << close;
    expect_lines(close, {"  1  Main menu", "  2  Close app"});
    EXPECT_TRUE(game.press('1'));

    EXPECT_TRUE(game.press('3'));
    expect_lines(game.screen(), {"  a  Score: level 0", "  b  Correct: level 0",
                                 "  l  Sports: level 0", "  m  Main menu"});
    EXPECT_TRUE(game.press('d'));
    EXPECT_EQ(game.engine().screen(), Screen::medal_detail);
    expect_lines(game.screen(),
                 {"  World flags : 0", "", "  No achievements in this chain have been awarded yet.",
                  "", "  1  Achievements", "  2  Main menu"});
    EXPECT_TRUE(game.press('2'));

    EXPECT_TRUE(game.press('1'));
    game.run_until([&] { return game.engine().takes(piece::ButtonA); });
    const std::string question = game.screen();
    const std::string answer_c = game.engine().view().text(piece::ButtonC_Buttontext_AnswerText);
    expect_lines(question, {"  3  " + answer_c, "", "  m  Menu (asks before leaving the game)"});
    EXPECT_EQ(question.find("Leave this game?"), std::string::npos) << question;
    EXPECT_LT(std::count(question.begin(), question.end(), '\n'), kRows) << question;
    EXPECT_TRUE(game.press('m'));
    const std::string dialog = game.screen();
    expect_lines(dialog, {"  Leave this game?", "", "  r  Resume", "  l  Main menu"});
    EXPECT_EQ(dialog.find("(asks before"), std::string::npos) << dialog;
    EXPECT_FALSE(game.press('3')) << "the game stands still under the dialog";
    EXPECT_TRUE(game.press('r'));
    EXPECT_EQ(game.screen(), question);
    EXPECT_FALSE(game.press('5'));
    EXPECT_TRUE(game.press('3'));
    EXPECT_FALSE(game.engine().takes(piece::ButtonA)) << "the answer was taken";
    EXPECT_TRUE(game.press('m'));
    EXPECT_TRUE(game.press('l'));
    EXPECT_EQ(game.engine().screen(), Screen::main_menu);
}

TEST(TerminalScreen, GameOverOffersPlayAgainAndAReviewPagedWithSpace) {
    TerminalGame game(testing::shipped_layouts());
    EXPECT_TRUE(game.press('q'));
    game.run_until([&] { return game.engine().screen() == Screen::main_menu; });
    EXPECT_TRUE(game.press('1'));
    // Answers at once: the wrong ones among them end the game.
    while (game.engine().screen() == Screen::game) {
        game.run_until([&] {
            return game.engine().takes(piece::ButtonA) || game.engine().screen() != Screen::game;
        });
        if (game.engine().screen() != Screen::game)
            break;
        EXPECT_TRUE(game.press('1'));
    }
    ASSERT_EQ(game.engine().screen(), Screen::game_over);
    expect_lines(game.screen(),
                 {"  3  Play again", "  4  Review", "  1  Achievements", "  2  Main menu"});

    EXPECT_TRUE(game.press('4'));
    ASSERT_EQ(game.engine().screen(), Screen::review);
    const std::vector<ReviewEntry> entries = game.engine().review();
    ASSERT_GT(entries.size(), 3u);
    const std::string first = game.screen();
    EXPECT_NE(first.find("GLOBE QUIZ  -  Review"), std::string::npos) << first;
    EXPECT_NE(first.find("  1. "), std::string::npos) << first;
    EXPECT_NE(first.find(entries[0].points), std::string::npos) << first;
    expect_lines(first, {"  space  more", "  m  Back"});
    EXPECT_LT(std::count(first.begin(), first.end(), '\n'), kRows + 4) << first;
    EXPECT_TRUE(game.press(' '));
    EXPECT_NE(game.screen(), first) << "space turns the page";
    EXPECT_TRUE(game.press('m'));
    EXPECT_EQ(game.engine().screen(), Screen::game_over);
    EXPECT_TRUE(game.press('3'));
    game.run_until([&] { return game.engine().takes(piece::ButtonA); });
    EXPECT_EQ(game.engine().screen(), Screen::game) << "play again starts a game";
}

// The chart's bars lie on their side, scaled to the best of the games shown.
TEST(TerminalScreen, TheStatisticsShowEachCategoryAndTheLastGamesAsBars) {
    TerminalGame game(testing::shipped_layouts());
    EXPECT_TRUE(game.press('q'));
    game.run_until([&] { return game.engine().screen() == Screen::main_menu; });
    StatisticsState& stats = internals(game.engine()).part<StatisticsState>();
    stats.right[1] = 1;
    stats.asked[1] = 2;
    stats.lastscores = {400, 100, 0};
    EXPECT_TRUE(game.press('3'));
    EXPECT_TRUE(game.press('s'));
    ASSERT_EQ(game.engine().screen(), Screen::statistics);
    expect_lines(game.screen(), {"  Last ten games", "", "     400  " + std::string(40, '#'),
                                 "     100  " + std::string(10, '#'), "       0  ", "",
                                 "  Flags of the world: 50% right (1 of 2)",
                                 "  World currencies: no answers yet", "", "  m  Main menu"});
    EXPECT_TRUE(game.press('m'));
    EXPECT_EQ(game.engine().screen(), Screen::main_menu);
}

TEST(TerminalScreen, KeysAndNamesFollowTheLayoutFile) {
    // Another key for "New game", and a caption of the toggle changed: the terminal follows.
    nlohmann::json file = nlohmann::json::parse(shipped_text());
    for (auto& piece : file["screens"]["main_menu"]["pieces"]) {
        if (piece["name"] == piece::startgamex)
            piece["key"] = "n";
    }
    for (auto& piece : file["screens"]["categories"]["pieces"]) {
        if (piece["name"] == "togglex1")
            piece["caption"] = "Money";
    }
    const layout::Layouts layouts = parsed(file.dump());
    TerminalGame game(layouts);
    EXPECT_TRUE(game.press('x'));
    game.run_until([&] { return game.engine().screen() == Screen::main_menu; });
    expect_lines(game.screen(), {"  n  New game", "  2  How to play"});
    EXPECT_FALSE(game.press('1'));
    EXPECT_EQ(game.engine().screen(), Screen::main_menu);
    EXPECT_TRUE(game.press('6'));
    expect_lines(game.screen(), {"  1  [on ] Money"});
    EXPECT_TRUE(game.press('m'));
    EXPECT_TRUE(game.press('n'));
    EXPECT_EQ(game.engine().screen(), Screen::game);
}

}  // namespace
}  // namespace globequiz::sim
