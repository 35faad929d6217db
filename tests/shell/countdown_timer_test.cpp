#include "shell/countdown_timer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "names/piece_names.h"
#include "play/play_state.h"
#include "shell/shell_state.h"
#include "support/game_harness.h"

namespace globequiz {
namespace {

TEST(CountdownTimer, AStopPausesThePeriodAndAStartResumesItWhereItStopped) {
    TimerHub hub;
    int ticks = 0;
    CountdownTimer& timer = hub.create(1000, 30, [&] { ++ticks; });
    timer.start();
    hub.advance(999);
    EXPECT_EQ(ticks, 0);
    hub.advance(1);
    EXPECT_EQ(ticks, 1);
    hub.advance(700);  // 700 ms into the second period...
    timer.stop();
    timer.stop();  // a second stop keeps what the first one kept
    hub.advance(5000);
    EXPECT_EQ(ticks, 1);
    timer.start();  // ...are charged: 300 ms remain
    EXPECT_EQ(timer.due(), hub.now() + 300);
    hub.advance(299);
    EXPECT_EQ(ticks, 1);
    hub.advance(1);
    EXPECT_EQ(ticks, 2);
    timer.start();  // starting a running timer changes nothing
    hub.advance(1000);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(timer.ticks_made(), 3);
}

// Stopping and starting again within every period used to begin a fresh period each time,
// so a clock stopped often enough never ticked at all.
TEST(CountdownTimer, StoppingAndStartingOftenCannotPostponeATick) {
    TimerHub hub;
    int ticks = 0;
    CountdownTimer& timer = hub.create(1000, 30, [&] { ++ticks; });
    for (int i = 0; i < 20; ++i) {  // 20 runs of 500 ms, each followed by a long stop
        timer.start();
        hub.advance(500);
        timer.stop();
        hub.advance(3000);
    }
    EXPECT_EQ(ticks, 10);
}

TEST(CountdownTimer, AResetOrATickBeginsAFullPeriod) {
    TimerHub hub;
    int ticks = 0;
    CountdownTimer* self = nullptr;
    CountdownTimer& timer = hub.create(1000, 30, [&] {
        ++ticks;
        self->stop();  // stopped by its own tick: nothing of the next period has passed
    });
    self = &timer;
    timer.start();
    hub.advance(1000);
    EXPECT_EQ(ticks, 1);
    timer.start();
    EXPECT_EQ(timer.due(), hub.now() + 1000);
    hub.advance(400);
    timer.reset();
    EXPECT_EQ(timer.ticks_made(), 0);
    timer.start();
    EXPECT_EQ(timer.due(), hub.now() + 1000);
}

TEST(CountdownTimer, StopsByItselfAfterItsRepeatCountUntilReset) {
    TimerHub hub;
    int ticks = 0;
    CountdownTimer& timer = hub.create(1000, 3, [&] { ++ticks; });
    timer.start();
    hub.advance(10000);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(timer.running());
    timer.start();
    hub.advance(10000);
    EXPECT_EQ(ticks, 3);
    timer.reset();
    EXPECT_EQ(timer.ticks_made(), 0);
    timer.start();
    hub.advance(1000);
    EXPECT_EQ(ticks, 4);
}

TEST(CountdownTimer, TicksGoOutOneAtATimeInTimeOrderAndAHandlerCanStopTheOther) {
    TimerHub hub;
    std::vector<std::string> log;
    CountdownTimer* second = nullptr;
    CountdownTimer& first = hub.create(1000, 10, [&] {
        log.push_back("first@" + std::to_string(hub.now()));
        if (hub.now() == 2000)
            second->stop();
    });
    second = &hub.create(1000, 10, [&] { log.push_back("second@" + std::to_string(hub.now())); });
    first.start();  // both fall due at the same moments: the earlier start goes first
    second->start();
    hub.advance(3500);
    EXPECT_EQ(log,
              (std::vector<std::string>{"first@1000", "second@1000", "first@2000", "first@3000"}));
    EXPECT_EQ(hub.now(), 3500);
}

// The clocks in a game: 25 display ticks to the second.
TEST(GameClocks, AnUntouchedQuestionTimesOutThirtyQuestionClockTicksAfterItsStart) {
    testing::GameHarness game;
    game.boot();
    game.start_game();
    ASSERT_TRUE(game.on_question());
    game.run_seconds(29);
    EXPECT_EQ(game.shell().fl_SecondsToCountDown_3, 1);
    EXPECT_TRUE(game.on_question());
    game.driver().run_ticks(kTicksPerSecond - 1);
    EXPECT_TRUE(game.on_question());
    game.driver().tick();
    EXPECT_EQ(game.shell().fl_SecondsToCountDown_3, 30);  // reset at 91 after the time-out
    EXPECT_EQ(game.engine().shown(), 92);  // 90 and 91 ran between ticks; 92 is shown
    EXPECT_EQ(game.view().text(piece::displayxxx_displayit), "Question time out");
    // The game clock ran alongside: it started a tick earlier, at game start.
    EXPECT_EQ(game.shell().fl_SecondsToCountDown_4, 90);
    EXPECT_EQ(game.view().text(piece::TimerMovXB_timer), "90");
}

TEST(GameClocks, WithOneSecondLeftTheFirstGameClockTickEndsTheGame) {
    testing::GameHarness game;
    game.boot();
    game.start_game();
    game.shell().fl_SecondsToCountDown_4 = 1;
    game.run_seconds(1);
    EXPECT_TRUE(game.shell().gameend);
    EXPECT_EQ(game.view().text(piece::displayxxx_displayit), "Game time out");
    EXPECT_EQ(game.view().text(piece::TimerMovXB_timer), "0");
    EXPECT_FALSE(game.engine().game_clock().running());
    EXPECT_EQ(game.engine().game_clock().ticks_made(), 0);  // reset on expiry
    EXPECT_FALSE(game.view().visible(piece::ButtonA));
    EXPECT_FALSE(game.view().visible(piece::QuestionXX));
    ASSERT_TRUE(game.run_to_next_question_or_game_over());
    EXPECT_EQ(game.engine().shown(), 136);
}

// The game clock stops at every assessment; a player who answered within the first second
// of every question used to spend no game time at all, so the game never ended.
TEST(GameClocks, AnsweringWithinASecondStillSpendsGameTimeUntilTheGameEnds) {
    testing::GameHarness game;
    game.boot();
    game.start_game();
    int questions = 0;
    while (game.on_question() && questions < 1000) {
        ++questions;
        game.driver().run_ticks(kTicksPerSecond / 2);  // 480 ms of question time
        game.correct_slot = 1;
        game.tap_slot(1);
        ASSERT_TRUE(game.run_to_next_question_or_game_over());
    }
    EXPECT_EQ(game.engine().shown(), 136);
    // 120 s of game clock in 480 ms pieces (plus the first tick before the first question).
    EXPECT_GE(questions, 240);
    EXPECT_LE(questions, 251);
}

TEST(GameClocks, TheGameClockNeverTicksDuringTheAnswerPause) {
    testing::GameHarness game;
    game.boot();
    game.start_game();
    game.run_seconds(3);
    game.tap_slot(1);
    const int left = game.shell().fl_SecondsToCountDown_4;
    int at_135 = -1;
    game.driver().run_until(
        [&] {
            if (game.engine().shown() != 136 && game.part<QuestionState>().questionnumber == 2) {
                at_135 = game.shell().fl_SecondsToCountDown_4;
                return true;
            }
            return false;
        },
        200);
    EXPECT_EQ(at_135, left);
}

}  // namespace
}  // namespace globequiz
