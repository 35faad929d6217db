#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/host_driver.h"
#include "names/answer_slots.h"
#include "play/game_log.h"
#include "shell/positions.h"
#include "shell/shell_state.h"
#include "support/game_harness.h"
#include "support/loaded_game.h"

namespace globequiz {
namespace {

// What a watching tool heard of one question, copied out of the events.
struct Heard {
    int number = 0, type = 0, category = 0, correct = 0;
    std::string text;
    std::array<std::string, 4> answers;
    std::optional<std::string> picture_set;
    int picture = 0;
    bool assessed = false;
    Assessment result = Assessment::correct;
    int tapped = 0, points = 0;
};

class Listener : public EngineObserver {
  public:
    void question_shown(const QuestionEvent& q) override {
        Heard& h = heard.emplace_back();
        h.number = q.number;
        h.type = q.type;
        h.category = q.category;
        h.correct = q.correct;
        h.text = q.text;
        for (std::size_t i = 0; i < 4; ++i)
            h.answers[i] = q.answers[i];
        if (q.picture) {
            h.picture_set = std::string(q.picture->set);
            h.picture = q.picture->index;
        }
    }
    void assessed(const AssessmentEvent& a) override {
        ASSERT_FALSE(heard.empty());
        Heard& h = heard.back();
        ASSERT_EQ(h.number, a.number) << "an assessment follows its own question";
        h.assessed = true;
        h.result = a.result;
        h.tapped = a.tapped;
        h.points = a.points;
    }
    std::vector<Heard> heard;
};

// A whole seeded game on the shipped content, every outcome in it: the log and the review
// hold the questions exactly as the trace heard them, time-outs with their right answer.
TEST(GameLog, ASeededGameLogsAndReviewsExactlyWhatWasAskedAndAssessed) {
    testing::LoadedGame game(11);
    ASSERT_EQ(game.startup_error(), "");
    Listener listener;
    game.host().set_observer(&listener);
    HostDriver driver(game.host());
    const auto on_question = [&game] {
        const int shown = game.engine().shown();
        return shown >= pos::question(1) && shown <= pos::question(15) &&
               !game.engine().sequence().playing();
    };
    const auto wait_question_or_over = [&] {
        return driver.run_until(
            [&] { return on_question() || game.engine().shown() == pos::kGameOver; }, 2000);
    };
    game.engine().sequence().play_from(pos::kGameStart);
    for (int asked = 0; wait_question_or_over() && game.engine().shown() != pos::kGameOver;
         ++asked) {
        const QuestionState& q = game.part<QuestionState>();
        const int game_seconds = game.shell().fl_SecondsToCountDown_4;
        if (asked == 1 || game_seconds < 30) {
            // A question time-out, then the game's own at the end.
            driver.run_ticks(31 * kTicksPerSecond);
            continue;
        }
        driver.run_ticks((asked % 3) * kTicksPerSecond);
        const int wrong = q.answer % 4 + 1;
        ASSERT_TRUE(game.host().tap(kAnswerButtons[asked % 2 == 0 ? q.answer : wrong]));
    }
    ASSERT_EQ(game.engine().shown(), pos::kGameOver);

    const std::vector<LoggedQuestion>& log = game.part<GameLog>().questions;
    ASSERT_EQ(log.size(), listener.heard.size());
    int outcomes[4] = {};
    for (std::size_t i = 0; i < log.size(); ++i) {
        SCOPED_TRACE("question " + std::to_string(i + 1));
        const LoggedQuestion& got = log[i];
        const Heard& want = listener.heard[i];
        ASSERT_TRUE(want.assessed);
        EXPECT_EQ(got.number, static_cast<int>(i) + 1);
        EXPECT_EQ(got.number, want.number);
        EXPECT_EQ(got.type, want.type);
        EXPECT_EQ(got.category, want.category);
        EXPECT_EQ(got.question, want.text);
        EXPECT_EQ(got.answers, want.answers);
        EXPECT_EQ(got.picture_set, want.picture_set);
        EXPECT_EQ(got.picture, want.picture);
        EXPECT_EQ(got.correct, want.correct);
        EXPECT_EQ(got.correct_answer(), want.answers[static_cast<std::size_t>(want.correct - 1)]);
        EXPECT_EQ(got.picked, want.tapped);
        EXPECT_EQ(got.outcome, want.result);
        EXPECT_EQ(got.points, want.points);
        EXPECT_EQ(got.timed_out(), want.tapped == 0);
        EXPECT_EQ(got.picked_answer(),
                  want.tapped == 0 ? "" : want.answers[static_cast<std::size_t>(want.tapped - 1)]);
        ++outcomes[static_cast<int>(got.outcome)];
    }
    // The game played above holds every kind of outcome, the cut-off last question last.
    EXPECT_GT(outcomes[static_cast<int>(Assessment::correct)], 0);
    EXPECT_GT(outcomes[static_cast<int>(Assessment::wrong)], 0);
    EXPECT_GT(outcomes[static_cast<int>(Assessment::question_timeout)], 0);
    EXPECT_EQ(log.back().outcome, Assessment::game_timeout);
    int points = 0;
    for (const LoggedQuestion& q : log)
        points += q.points;
    EXPECT_EQ(points, game.part<PlayState>().totalscore);

    // The review lists the same questions, answers and points, the right answer of every
    // question not answered right included.
    const std::vector<ReviewEntry> review = game.host().review();
    ASSERT_EQ(review.size(), listener.heard.size());
    for (std::size_t i = 0; i < review.size(); ++i) {
        SCOPED_TRACE("review entry " + std::to_string(i + 1));
        const ReviewEntry& got = review[i];
        const Heard& want = listener.heard[i];
        const std::string& right = want.answers[static_cast<std::size_t>(want.correct - 1)];
        EXPECT_EQ(got.question, std::to_string(want.number) + ". " + want.text);
        EXPECT_EQ(got.picture_set, want.picture_set.value_or(""));
        EXPECT_EQ(got.picture, want.picture);
        EXPECT_EQ(got.points, "Scored " + std::to_string(want.points) +
                                  (want.points == 1 ? " point" : " points"));
        switch (want.result) {
            case Assessment::correct:
                EXPECT_EQ(got.mark, ReviewEntry::Mark::right);
                EXPECT_EQ(got.answer, "Your answer: " + right + ", right");
                EXPECT_EQ(got.right, "");
                break;
            case Assessment::wrong:
                EXPECT_EQ(got.mark, ReviewEntry::Mark::wrong);
                EXPECT_EQ(got.answer, "Your answer: " +
                                          want.answers[static_cast<std::size_t>(want.tapped - 1)] +
                                          ", wrong");
                EXPECT_EQ(got.right, "Right answer: " + right);
                break;
            case Assessment::question_timeout:
            case Assessment::game_timeout:
                EXPECT_EQ(got.mark, ReviewEntry::Mark::timed_out);
                EXPECT_TRUE(got.answer.starts_with("No answer")) << got.answer;
                EXPECT_EQ(got.right, "Right answer: " + right);
                break;
        }
    }
    game.host().set_observer(nullptr);
}

TEST(GameLog, LastsUntilTheNextGameStarts) {
    testing::GameHarness game;
    game.boot();
    game.play_game_answering_wrong();
    ASSERT_EQ(game.engine().shown(), pos::kGameOver);
    ASSERT_EQ(game.part<GameLog>().questions.size(), 24u);
    // Off to the main menu and back: the list is the ended game's until a game starts.
    game.engine().sequence().stop_at(pos::kMainMenu);
    game.driver().tick();
    EXPECT_EQ(game.part<GameLog>().questions.size(), 24u);
    game.start_game();
    EXPECT_TRUE(game.part<GameLog>().questions.empty());
    ASSERT_TRUE(game.tap_slot(1));
    ASSERT_EQ(game.part<GameLog>().questions.size(), 1u);
    EXPECT_EQ(game.part<GameLog>().questions[0].number, 1);
    EXPECT_EQ(game.part<GameLog>().questions[0].outcome, Assessment::correct);
}

}  // namespace
}  // namespace globequiz
