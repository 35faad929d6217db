#include "shell/screen_sequence.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <vector>

#include "play/play_state.h"
#include "play/subject_groups.h"
#include "questions/question_state.h"
#include "shell/shell_state.h"
#include "support/game_harness.h"

namespace globequiz {
namespace {

// A sequence with a script log, to see what runs when.
struct Logged {
    ScreenSequence seq;
    std::vector<int> ran;
    void log_at(int position) {
        seq.set_script(position, [this, position] { ran.push_back(position); });
    }
};

TEST(ScreenSequence, AJumpRunsItsTargetBeforeTheCallerGoesOnAndShowsTheTarget) {
    Logged l;
    l.seq.set_script(5, [&l] {
        l.ran.push_back(5);
        l.seq.play_from(20);
        l.ran.push_back(-5);  // the caller's next step
    });
    l.log_at(20);
    l.log_at(21);
    l.seq.start(4);
    EXPECT_EQ(l.seq.tick(), 20);  // 5 jumped away, so 20 is shown at that tick
    EXPECT_EQ(l.ran, (std::vector<int>{5, 20, -5}));
    EXPECT_EQ(l.seq.tick(), 21);  // the next tick advances from the target
}

TEST(ScreenSequence, TheTargetsOwnStopPrevailsOverPlayFrom) {
    Logged l;
    l.seq.set_script(30, [&l] { l.seq.stop(); });
    l.seq.start(1);
    l.seq.play_from(30);
    EXPECT_FALSE(l.seq.playing());
    EXPECT_EQ(l.seq.tick(), 30);
    EXPECT_EQ(l.seq.tick(), 30);
}

TEST(ScreenSequence, StopAtRunsTheTargetScriptAndHoldsThere) {
    Logged l;
    l.log_at(15);
    l.seq.start(8);
    l.seq.stop_at(15);
    EXPECT_EQ(l.ran, (std::vector<int>{15}));
    EXPECT_EQ(l.seq.tick(), 15);
    EXPECT_EQ(l.ran.size(), 1u);  // holding does not rerun the script
}

TEST(ScreenSequence, AScriptRunsEveryTimeItsPositionBecomesCurrent) {
    // A loop of the answer-pause kind: 6 jumps back to 3 twice, then plays on.
    Logged l;
    int passes = 0;
    l.log_at(3);
    l.seq.set_script(6, [&] {
        l.ran.push_back(6);
        if (++passes < 3)
            l.seq.play_from(3);
    });
    l.seq.start(2);
    std::vector<int> shown;
    for (int i = 0; i < 12; ++i)
        shown.push_back(l.seq.tick());
    EXPECT_EQ(shown, (std::vector<int>{3, 4, 5, 3, 4, 5, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(l.ran, (std::vector<int>{3, 6, 3, 6, 3, 6}));
}

// Records each position shown with the display tick that showed it.
struct ShownLog final : EngineObserver {
    explicit ShownLog(testing::GameHarness& game) : game(game) { game.host().set_observer(this); }
    void position_shown(int position) override {
        shown.push_back({game.driver().ticks(), position});
    }
    testing::GameHarness& game;
    std::vector<std::pair<std::int64_t, int>> shown;
};

TEST(StartUp, LaunchShowsPositionsOneToSevenOnConsecutiveTicksAndHolds) {
    testing::GameHarness game;
    ShownLog log(game);
    const auto& shown = log.shown;
    game.driver().launch();
    game.driver().run_ticks(20);
    const std::vector<std::pair<std::int64_t, int>> expected{{0, 1}, {1, 2}, {2, 3}, {3, 4},
                                                             {4, 5}, {5, 6}, {6, 7}};
    EXPECT_EQ(shown, expected);
    EXPECT_FALSE(game.engine().sequence().playing());
    // Start values of position 1 and the lists of loading stage 1.
    const ShellState& shell = game.shell();
    const PlayState& play = game.part<PlayState>();
    const QuestionState& question = game.part<QuestionState>();
    const SubjectGroupState& groups = game.part<SubjectGroupState>();
    EXPECT_EQ(play.questiontypeNumber, 15);
    EXPECT_EQ(question.questionnumber, 1);
    EXPECT_EQ(shell.fl_SecondsToCountDown_3, 30);
    EXPECT_EQ(shell.fl_SecondsToCountDown_4, 120);
    EXPECT_TRUE(groups.toggled1 && groups.toggled6 && !groups.toggledx);
    EXPECT_EQ(play.questionpush, (std::vector<int>{0, 1, 15, 10, 9, 5}));
    EXPECT_EQ(play.questionsspread.size(), 21u);
    EXPECT_FALSE(game.engine().question_clock().running());
    EXPECT_FALSE(game.engine().game_clock().running());
}

TEST(StartUp, AJumpingPositionIsNeverShownAtItsTick) {
    // 45 always jumps to a question position, 96 jumps back in the first eight passes of
    // the answer pause, 135 jumps to 45 while game clock remains.
    testing::GameHarness game;
    game.boot();
    ShownLog log(game);
    game.start_game();
    game.tap_slot(1);
    ASSERT_TRUE(game.run_to_next_question_or_game_over());
    std::vector<int> shown;
    for (const auto& [tick, position] : log.shown)
        shown.push_back(position);
    for (int position : {45, 135}) {
        EXPECT_EQ(std::count(shown.begin(), shown.end(), position), 0) << position;
    }
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 92), 9);  // nine passes of the loop
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 96), 1);  // only the ninth plays on
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 97), 1);
}

}  // namespace
}  // namespace globequiz
