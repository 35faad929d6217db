#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "names/piece_names.h"
#include "platform/application_exit.h"
#include "play/subject_groups.h"
#include "questions/question_state.h"
#include "screens/screen_state.h"
#include "shell/shell_state.h"
#include "support/game_harness.h"

namespace globequiz {
namespace {

using testing::GameHarness;

// From launch to the main menu through the press on "Press to start".
void to_main_menu(GameHarness& game) {
    game.boot();
    ASSERT_TRUE(game.engine().touch_down(piece::doit));
    ASSERT_TRUE(game.driver().run_until([&] { return game.engine().shown() == 15; }, 400));
}

TEST(Splash, ThePressMakesEightyTileChangesAndTheMainMenuComesOnThe165thTick) {
    GameHarness game;
    game.boot();
    const View& v = game.view();
    EXPECT_EQ(v.text(piece::doit_Buttontext_AnswerText), "Press to start");
    EXPECT_FALSE(game.engine().tap(piece::doit));  // a completed tap is not what it answers
    std::vector<int> pictures;
    for (std::string_view tile : piece::numbered::splashy_splashmov)
        pictures.push_back(v.picture(tile));
    ASSERT_TRUE(game.engine().touch_down(piece::doit));
    EXPECT_EQ(game.part<SplashState>().changecount,
              1);  // the first change is made within the press
    EXPECT_FALSE(game.engine().touch_down(piece::doit));
    int ticks = 0;
    while (game.engine().shown() != 15 && ticks < 500) {
        game.driver().tick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 165);
    EXPECT_EQ(game.part<SplashState>().changecount, 80);
    EXPECT_FALSE(game.shell().splash);
    EXPECT_FALSE(game.engine().sequence().playing());
}

TEST(Splash, FlagTilesShowFlagsAndLandmarkTilesLandmarksOrTheThreeFurtherPictures) {
    std::set<int> landmark_pictures;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        GameHarness game(seed);
        game.boot();
        game.engine().touch_down(piece::doit);
        for (int tick = 0; tick < 165; ++tick) {
            game.driver().tick();
            for (int tile = 1; tile <= 10; ++tile) {
                const int picture = game.view().picture(
                    piece::numbered::splashy_splashmov[static_cast<std::size_t>(tile - 1)]);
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
        EXPECT_GE(game.view().picture(piece::backgroundx), 1);
        EXPECT_LE(game.view().picture(piece::backgroundx), 8);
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
        game.engine().touch_down(piece::doit);
        for (int tick = 0; tick <= 165; ++tick) {
            std::set<int> flags, landmarks;
            for (int tile = 1; tile <= 10; ++tile) {
                const int picture = game.view().picture(
                    piece::numbered::splashy_splashmov[static_cast<std::size_t>(tile - 1)]);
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
        std::string_view piece, text, glow;
        const char* label;
        int look;
    } buttons[] = {
        {piece::startgamex, piece::startgamex_Buttontext_AnswerText, piece::startgamex_glowx,
         "New game", 4},
        {piece::helpx, piece::helpx_Buttontext_AnswerText, piece::helpx_glowx, "How to play", 2},
        {piece::challengex, piece::challengex_Buttontext_AnswerText, piece::challengex_glowx,
         "Achievements", 7},
        {piece::settings, piece::settings_Buttontext_AnswerText, piece::settings_glowx, "About", 3},
        {piece::quitgamex, piece::quitgamex_Buttontext_AnswerText, piece::quitgamex_glowx,
         "Close app", 2},
        {piece::settingsx, piece::settingsx_Buttontext_AnswerText, piece::settingsx_glowx,
         "Categories", 3}};
    for (const auto& b : buttons) {
        EXPECT_EQ(v.text(b.text), b.label);
        EXPECT_EQ(v.picture(b.piece), b.look);
        EXPECT_FALSE(v.visible(b.glow));
    }
    for (std::string_view banner : piece::numbered::flagbanner) {
        const int flag = v.picture(banner);
        EXPECT_TRUE(flag >= 1 && flag <= 170);
    }
    EXPECT_TRUE(game.engine().tap(piece::quitgamex));
    EXPECT_EQ(game.engine().shown(), 143);  // a confirmation, the app goes on
    EXPECT_TRUE(v.visible(piece::quitgamex_glowx));
    EXPECT_FALSE(game.engine().tap(piece::startgamex));
    EXPECT_TRUE(game.engine().tap(piece::gotomenup));
    EXPECT_EQ(game.engine().shown(), 15);
}

TEST(SideScreens, HowToPlayShowsAFreshClockAndScoreAndEveryScreenReturnsToTheMenu) {
    GameHarness game;
    to_main_menu(game);
    game.engine().tap(piece::startgamex);
    game.driver().tick();
    game.run_seconds(5);
    game.tap_slot(1);
    ASSERT_TRUE(game.leave_game());
    const struct {
        std::string_view button;
        int screen;
        std::string_view back, label;
    } screens[] = {
        {piece::helpx, 141, role::how_to_play::back, piece::mainmenux2_Buttontext_AnswerText},
        {piece::settings, 142, role::about::back, piece::mainmenux6_Buttontext_AnswerText},
        {piece::quitgamex, 143, role::close_app::back, piece::gotomenup_Buttontext_AnswerText},
        {piece::challengex, 137, role::achievements::back, piece::mainmenux_Buttontext_AnswerText},
        {piece::settingsx, 144, role::categories::back, piece::mainmenux10_Buttontext_AnswerText}};
    for (const auto& s : screens) {
        SCOPED_TRACE(std::string(s.button));
        ASSERT_TRUE(game.engine().tap(s.button));
        game.driver().run_ticks(2);
        EXPECT_EQ(game.engine().shown(), s.screen);
        if (s.screen == 141) {
            EXPECT_EQ(game.view().text(piece::TimerMovXB_timer), "120");
            EXPECT_EQ(game.view().text(piece::totalscoreX_score), "0");
        }
        EXPECT_EQ(game.view().text(s.label), "Main menu");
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
    engine.touch_down(piece::doit);
    driver.run_ticks(165);
    ASSERT_EQ(engine.screen(), Screen::main_menu);
    engine.tap(piece::quitgamex);
    EXPECT_EQ(exit.exits, 0);
    EXPECT_EQ(engine.view().text(piece::quitgamexxx_Buttontext_AnswerText), "Close app");
    EXPECT_TRUE(engine.tap(piece::quitgamexxx));
    EXPECT_EQ(exit.exits, 1);
}

TEST(Categories, TogglesFlipOnceEachAndCategoryModeIsDecidedOnLeaving) {
    GameHarness game;
    to_main_menu(game);
    Core& e = game.engine();
    const SubjectGroupState& groups = game.part<SubjectGroupState>();
    e.tap(piece::settingsx);
    e.tap(piece::togglex4);
    EXPECT_FALSE(groups.toggled4);
    EXPECT_EQ(game.view().picture(piece::togglex4), 2);
    EXPECT_FALSE(groups.toggledx);  // decided only when the screen is left
    e.tap(piece::togglex2);
    e.tap(piece::togglex2);  // twice: as it was
    EXPECT_TRUE(groups.toggled2);
    EXPECT_EQ(game.view().picture(piece::togglex2), 1);
    e.tap(piece::mainmenux10);
    EXPECT_TRUE(groups.toggledx);
    EXPECT_FALSE(e.tap(piece::togglex1));  // detached with the screen
    e.tap(piece::settingsx);
    EXPECT_EQ(game.view().picture(piece::togglex4), 2);  // re-entering shows the group off
    e.tap(piece::togglex4);
    e.tap(piece::mainmenux10);
    EXPECT_FALSE(groups.toggledx);
}

// Expert questions outlast the launch: the switch writes the store, and the next launch
// starts from what it holds (off for nothing or anything else).
TEST(Categories, ExpertQuestionsAreKeptInTheStoreForTheNextLaunch) {
    GameHarness game;
    to_main_menu(game);
    ASSERT_TRUE(game.engine().tap(piece::settingsx));
    ASSERT_TRUE(game.engine().tap(piece::expertx));
    EXPECT_TRUE(game.part<QuestionState>().expertquestions);
    EXPECT_EQ(game.store().fetch("expertx"), "on");
    ASSERT_TRUE(game.engine().tap(piece::expertx));
    EXPECT_EQ(game.store().fetch("expertx"), "off");
    ASSERT_TRUE(game.engine().tap(piece::expertx));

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
        EXPECT_EQ(next.part<QuestionState>().expertquestions, launch.on)
            << launch.kept.value_or("(none)");
        EXPECT_EQ(next.view().text(piece::expertx_Buttontext_AnswerText),
                  expert_questions_line(launch.on));
    }
}

}  // namespace
}  // namespace globequiz
