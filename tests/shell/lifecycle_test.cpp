#include <gtest/gtest.h>

#include "names/piece_names.h"
#include "play/play_state.h"
#include "shell/shell_state.h"
#include "support/game_harness.h"

namespace globequiz {
namespace {

using testing::GameHarness;

TEST(Foreground, DuringAQuestionBothClocksFreezeAndResumeWithNothingLost) {
    GameHarness game;
    game.boot();
    game.start_game();
    game.run_seconds(4);
    game.driver().run_ticks(10);  // 400 ms into the fifth second
    const int question_left = game.shell().fl_SecondsToCountDown_3;
    const int game_left = game.shell().fl_SecondsToCountDown_4;
    game.engine().lose_foreground();
    EXPECT_FALSE(game.engine().question_clock().running());
    EXPECT_FALSE(game.engine().game_clock().running());
    game.run_seconds(60);
    EXPECT_TRUE(game.on_question());
    EXPECT_EQ(game.shell().fl_SecondsToCountDown_3, question_left);
    EXPECT_EQ(game.shell().fl_SecondsToCountDown_4, game_left);
    game.engine().regain_foreground();
    // The clocks resume the second they were in: the 400 ms already passed are charged.
    // The game clock started a display tick before the question clock, so it ticks first.
    game.driver().run_ticks(kTicksPerSecond - 10 - 2);
    EXPECT_EQ(game.shell().fl_SecondsToCountDown_3, question_left);
    EXPECT_EQ(game.shell().fl_SecondsToCountDown_4, game_left);
    game.driver().tick();
    EXPECT_EQ(game.shell().fl_SecondsToCountDown_3, question_left);
    EXPECT_EQ(game.shell().fl_SecondsToCountDown_4, game_left - 1);
    game.driver().tick();
    EXPECT_EQ(game.shell().fl_SecondsToCountDown_3, question_left - 1);
    EXPECT_EQ(game.shell().fl_SecondsToCountDown_4, game_left - 1);
    game.tap_slot(game.correct_slot);
    EXPECT_EQ(game.part<PlayState>().totalscore, question_left - 1);
}

TEST(Foreground, DuringTheAnswerPauseTheNextQuestionFollowsOnRegain) {
    GameHarness game;
    game.boot();
    game.start_game();
    game.tap_slot(2);  // wrong
    game.driver().run_ticks(20);
    ASSERT_TRUE(game.shell().endquestion);
    game.engine().lose_foreground();
    EXPECT_EQ(game.engine().shown(), 134);
    EXPECT_FALSE(game.engine().sequence().playing());
    game.driver().run_ticks(200);
    EXPECT_EQ(game.engine().shown(), 134);
    game.engine().regain_foreground();
    EXPECT_TRUE(game.on_question());
    EXPECT_EQ(game.part<QuestionState>().questionnumber, 2);
    EXPECT_FALSE(game.shell().endquestion);
    EXPECT_TRUE(game.engine().question_clock().running());
    EXPECT_TRUE(game.engine().game_clock().running());
}

// The return used to start both clocks whenever a game was on: left between the assessment
// and the answer pause, or between the question select and the question start, it set a
// clock running where none should run and the game lost time no question had used.
TEST(Foreground, OnlyTheClocksThatWereRunningResume) {
    GameHarness game;
    game.boot();
    game.start_game();
    game.tap_slot(game.correct_slot);
    int checked = 0;
    for (int tick = 0; tick < 80 && !game.on_question(); ++tick) {
        const bool question_ran = game.engine().question_clock().running();
        const bool game_ran = game.engine().game_clock().running();
        game.engine().lose_foreground();
        game.engine().regain_foreground();
        if (!game.shell().endquestion && !game.on_question()) {
            ++checked;
            EXPECT_EQ(game.engine().question_clock().running(), question_ran) << tick;
            EXPECT_EQ(game.engine().game_clock().running(), game_ran) << tick;
        }
        game.driver().tick();
    }
    EXPECT_GT(checked, 0);
}

TEST(Foreground, DuringTheAnswerPauseWithNoGameClockLeftRegainLeadsToGameOver) {
    GameHarness game;
    game.boot();
    game.start_game();
    game.shell().fl_SecondsToCountDown_4 = 3;
    game.tap_slot(2);  // wrong: -5 seconds leaves -2
    game.driver().run_ticks(5);
    game.engine().lose_foreground();
    game.engine().regain_foreground();
    EXPECT_EQ(game.engine().shown(), 135);
    // 135 lets the sequence go on; 136 stops and resets both clocks before either ticks.
    game.driver().tick();
    EXPECT_EQ(game.engine().shown(), 136);
    EXPECT_FALSE(game.engine().game_clock().running());
    EXPECT_FALSE(game.engine().question_clock().running());
    EXPECT_FALSE(game.shell().timerrun);
}

TEST(Foreground, ElsewhereNothingMoves) {
    GameHarness game;
    game.driver().launch();
    game.driver().run_ticks(2);  // loading
    game.engine().lose_foreground();
    game.engine().regain_foreground();
    game.driver().tick();
    EXPECT_EQ(game.engine().shown(), 4);
    game.driver().run_ticks(5);  // splash screen, before the touch
    game.engine().lose_foreground();
    game.engine().regain_foreground();
    game.driver().tick();
    EXPECT_EQ(game.engine().shown(), 7);
    // Main menu after leaving a game through the in-game menu during an answer pause.
    game.start_game();
    game.tap_slot(1);
    game.driver().run_ticks(3);
    EXPECT_TRUE(game.leave_game());
    EXPECT_EQ(game.engine().shown(), 15);
    game.engine().lose_foreground();
    game.engine().regain_foreground();
    game.driver().run_ticks(100);
    EXPECT_EQ(game.engine().shown(), 15);
    EXPECT_FALSE(game.engine().game_clock().running());
}

TEST(Foreground, DuringTheSplashAnimationTheMainMenuComesAtOnce) {
    GameHarness game;
    game.boot();
    game.shell().splash = true;  // set by the splash touch
    game.engine().sequence().play_from(9);
    game.engine().lose_foreground();
    EXPECT_EQ(game.engine().shown(), 15);
    EXPECT_FALSE(game.shell().splash);
    game.engine().regain_foreground();
    game.driver().run_ticks(10);
    EXPECT_EQ(game.engine().shown(), 15);
}

}  // namespace
}  // namespace globequiz
