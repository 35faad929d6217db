#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "screens/subject_groups.h"
#include "support/game_harness.h"

namespace globequiz {
namespace {

using testing::GameHarness;

// From launch to the main menu through the press on "Press to start".
void to_main_menu(GameHarness& game) {
    game.boot();
    ASSERT_TRUE(game.engine().touch_down("doit"));
    ASSERT_TRUE(game.driver().run_until([&] { return game.engine().shown() == 15; }, 400));
}

TEST(Splash, ThePressMakesEightyTileChangesAndTheMainMenuComesOnThe165thTick) {
    GameHarness game;
    game.boot();
    const View& v = game.view();
    EXPECT_EQ(v.text("doit.Buttontext.AnswerText"), "Press to start");
    EXPECT_FALSE(game.engine().tap("doit"));  // a completed tap is not what it answers
    std::vector<int> pictures;
    for (int tile = 1; tile <= 10; ++tile)
        pictures.push_back(v.picture("splashy.splashmov" + std::to_string(tile)));
    ASSERT_TRUE(game.engine().touch_down("doit"));
    EXPECT_EQ(game.state().changecount, 1);  // the first change is made within the press
    EXPECT_FALSE(game.engine().touch_down("doit"));
    int ticks = 0;
    while (game.engine().shown() != 15 && ticks < 500) {
        game.driver().tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 165);
    EXPECT_EQ(game.state().changecount, 80);
    EXPECT_FALSE(game.state().splash);
    EXPECT_FALSE(game.engine().sequence().playing());
}

TEST(Splash, FlagTilesShowFlagsAndLandmarkTilesLandmarksOrTheThreeFurtherPictures) {
    std::set<int> landmark_pictures;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        GameHarness game(seed);
        game.boot();
        game.engine().touch_down("doit");
        for (int tick = 0; tick < 165; ++tick) {
            game.driver().tick();
            for (int tile = 1; tile <= 10; ++tile) {
                const int picture = game.view().picture("splashy.splashmov" + std::to_string(tile));
                if (tile == 3 || tile == 8 || tile == 9) {
                    ASSERT_TRUE(picture >= 1 && picture <= 170) << picture;
                } else {
                    ASSERT_TRUE((picture >= 1 && picture <= 70) ||
                                (picture >= 98 && picture <= 100))
                        << picture;
                    landmark_pictures.insert(picture);
                }
            }
        }
        EXPECT_GE(game.view().picture("backgroundx"), 1);
        EXPECT_LE(game.view().picture("backgroundx"), 8);
    }
    for (int further : {98, 99, 100})
        EXPECT_TRUE(landmark_pictures.count(further)) << further;
}

// No two tiles of a kind show one picture at any moment, from the first frame through the
// eighty changes, over many seeds.
TEST(Splash, NoPictureIsOnTwoTilesAtOnce) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        GameHarness game(seed);
        game.boot();
        game.engine().touch_down("doit");
        for (int tick = 0; tick <= 165; ++tick) {
            std::set<int> flags, landmarks;
            for (int tile = 1; tile <= 10; ++tile) {
                const int picture = game.view().picture("splashy.splashmov" + std::to_string(tile));
                auto& seen = (tile == 3 || tile == 8 || tile == 9) ? flags : landmarks;
                EXPECT_TRUE(seen.insert(picture).second)
                    << "seed " << seed << " tick " << tick << ": picture " << picture
                    << " on two tiles";
            }
            game.driver().tick();
        }
    }
}

TEST(MainMenu, LabelsLooksBannersAndOneTouchOnly) {
    GameHarness game;
    to_main_menu(game);
    const View& v = game.view();
    const struct {
        const char* piece;
        const char* label;
        int look;
    } buttons[] = {{"startgamex", "New game", 4},     {"helpx", "How to play", 2},
                   {"challengex", "Achievements", 7}, {"settings", "About", 3},
                   {"quitgamex", "Close app", 2},     {"settingsx", "Categories", 3}};
    for (const auto& b : buttons) {
        EXPECT_EQ(v.text(std::string(b.piece) + ".Buttontext.AnswerText"), b.label);
        EXPECT_EQ(v.picture(b.piece), b.look);
        EXPECT_FALSE(v.visible(std::string(b.piece) + ".glowx"));
    }
    for (int banner = 1; banner <= 7; ++banner) {
        const int flag = v.picture("flagbanner" + std::to_string(banner));
        EXPECT_TRUE(flag >= 1 && flag <= 170);
    }
    EXPECT_TRUE(game.engine().tap("quitgamex"));
    EXPECT_EQ(game.engine().shown(), 143);  // a confirmation, the app goes on
    EXPECT_TRUE(v.visible("quitgamex.glowx"));
    EXPECT_FALSE(game.engine().tap("startgamex"));
    EXPECT_TRUE(game.engine().tap("gotomenup"));
    EXPECT_EQ(game.engine().shown(), 15);
}

TEST(SideScreens, HowToPlayShowsAFreshClockAndScoreAndEveryScreenReturnsToTheMenu) {
    GameHarness game;
    to_main_menu(game);
    game.engine().tap("startgamex");
    game.driver().tick();
    game.run_seconds(5);
    game.tap_slot(1);
    game.engine().tap("menupulldownx");
    const struct {
        const char* button;
        int screen;
        const char* back;
    } screens[] = {{"helpx", 141, "mainmenux2"},
                   {"settings", 142, "mainmenux6"},
                   {"quitgamex", 143, "gotomenup"},
                   {"challengex", 137, "mainmenux"},
                   {"settingsx", 144, "mainmenux10"}};
    for (const auto& s : screens) {
        SCOPED_TRACE(s.button);
        ASSERT_TRUE(game.engine().tap(s.button));
        game.driver().run_ticks(2);
        EXPECT_EQ(game.engine().shown(), s.screen);
        if (s.screen == 141) {
            EXPECT_EQ(game.view().text("TimerMovXB.timer"), "120");
            EXPECT_EQ(game.view().text("totalscoreX.score"), "0");
        }
        EXPECT_EQ(game.view().text(std::string(s.back) + ".Buttontext.AnswerText"), "Main menu");
        ASSERT_TRUE(game.engine().tap(s.back));
        EXPECT_EQ(game.engine().shown(), 15);
    }
}

class RecordingExit final : public ApplicationExit {
  public:
    void exit_application() override { ++exits; }
    int exits = 0;
};

TEST(CloseApp, OnlyTheConfirmationsCloseAppCallsTheHostsExit) {
    Xoshiro256 random(5);
    MemoryKeyValueStore store;
    RecordingExit exit;
    EngineServices services{random, store};
    services.exit = &exit;
    Engine engine(services, EngineOptions{.question_generators = false});
    HostDriver driver(engine);
    driver.launch();
    driver.run_ticks(6);
    engine.touch_down("doit");
    driver.run_ticks(165);
    ASSERT_EQ(engine.screen(), Screen::main_menu);
    engine.tap("quitgamex");
    EXPECT_EQ(exit.exits, 0);
    EXPECT_EQ(engine.view().text("quitgamexxx.Buttontext.AnswerText"), "Close app");
    EXPECT_TRUE(engine.tap("quitgamexxx"));
    EXPECT_EQ(exit.exits, 1);
}

TEST(Categories, TogglesFlipOnceEachAndCategoryModeIsDecidedOnLeaving) {
    GameHarness game;
    to_main_menu(game);
    Core& e = game.engine();
    const AppState& s = game.state();
    e.tap("settingsx");
    e.tap("togglex4");
    EXPECT_FALSE(s.toggled4);
    EXPECT_EQ(game.view().picture("togglex4"), 2);
    EXPECT_FALSE(s.toggledx);  // decided only when the screen is left
    e.tap("togglex2");
    e.tap("togglex2");  // twice: as it was
    EXPECT_TRUE(s.toggled2);
    EXPECT_EQ(game.view().picture("togglex2"), 1);
    e.tap("mainmenux10");
    EXPECT_TRUE(s.toggledx);
    EXPECT_FALSE(e.tap("togglex1"));  // detached with the screen
    e.tap("settingsx");
    EXPECT_EQ(game.view().picture("togglex4"), 2);  // re-entering shows the group off
    e.tap("togglex4");
    e.tap("mainmenux10");
    EXPECT_FALSE(s.toggledx);
}

// Expert questions outlast the launch: the switch writes the store, and the next launch
// starts from what it holds (off for nothing or anything else).
TEST(Categories, ExpertQuestionsAreKeptInTheStoreForTheNextLaunch) {
    GameHarness game;
    to_main_menu(game);
    ASSERT_TRUE(game.engine().tap("settingsx"));
    ASSERT_TRUE(game.engine().tap("expertx"));
    EXPECT_TRUE(game.state().expertquestions);
    EXPECT_EQ(game.store().fetch("expertx"), "on");
    ASSERT_TRUE(game.engine().tap("expertx"));
    EXPECT_EQ(game.store().fetch("expertx"), "off");
    ASSERT_TRUE(game.engine().tap("expertx"));

    const struct {
        std::optional<std::string> kept;
        bool on;
    } launches[] = {{game.store().fetch("expertx"), true},
                    {std::nullopt, false},
                    {"off", false},
                    {"On", false},
                    {"", false}};
    for (const auto& launch : launches) {
        GameHarness next;
        if (launch.kept)
            next.store().store("expertx", *launch.kept);
        next.boot();
        EXPECT_EQ(next.state().expertquestions, launch.on) << launch.kept.value_or("(none)");
        EXPECT_EQ(next.view().text("expertx.Buttontext.AnswerText"),
                  expert_questions_line(launch.on));
    }
}

}  // namespace
}  // namespace globequiz
