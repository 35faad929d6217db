#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "names/piece_names.h"
#include "play/game_log.h"
#include "play/play_state.h"
#include "play/subject_groups.h"
#include "records/achievements.h"
#include "records/records.h"
#include "shell/positions.h"
#include "shell/shell_state.h"
#include "support/game_harness.h"

namespace globequiz {
namespace {

using testing::GameHarness;

// From the splash position: `right` right answers at once (30 points each), then wrong
// ones until the game ends.
void play_right_then_wrong(GameHarness& game, int right) {
    game.correct_slot = 1;
    game.start_game();
    for (int asked = 0;
         game.run_to_next_question_or_game_over() && game.engine().shown() != pos::kGameOver;)
        game.tap_slot(++asked <= right ? 1 : 2);
}

std::array<std::string, 3> new_best_lines(GameHarness& game) {
    std::array<std::string, 3> lines;
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i] = game.view().text(piece::numbered::newbest[i]);
    return lines;
}

TEST(GameOver, NewBestsNameWhatTheGameBeatAndTheBestBefore) {
    struct Case {
        const char* name;
        std::int32_t score_before, answers_before, run_before;
        int right;
        bool category_mode;
        std::array<std::string, 3> lines;
    };
    const Case cases[] = {
        {"first game",
         0,
         0,
         0,
         5,
         false,
         {"New highest score: 150 (best before: 0)", "New most right answers: 5 (best before: 0)",
          "New longest run: 5 in a row (best before: 0)"}},
        {"ties beat nothing", 150, 5, 5, 5, false, {"", "", ""}},
        {"score and run, not answers",
         100,
         10,
         3,
         4,
         false,
         {"New highest score: 120 (best before: 100)",
          "New longest run: 4 in a row (best before: 3)", ""}},
        {"only the run",
         500,
         20,
         2,
         3,
         false,
         {"New longest run: 3 in a row (best before: 2)", "", ""}},
        {"category mode sets no records", 0, 0, 0, 5, true, {"", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameHarness game;
        game.boot();
        RecordsState& records = game.part<RecordsState>();
        records.highestscore = c.score_before;
        records.highestanswers = c.answers_before;
        records.highestanswersrow = c.run_before;
        if (c.category_mode) {
            game.part<SubjectGroupState>().toggled5 = false;
            game.part<SubjectGroupState>().toggledx = true;
        }
        play_right_then_wrong(game, c.right);
        ASSERT_EQ(game.engine().shown(), pos::kGameOver);
        EXPECT_EQ(new_best_lines(game), c.lines);
    }
}

TEST(GameOver, AMedalWonInTheGameIsShownAndNoneWhenNoneWasWon) {
    GameHarness game;
    game.boot();
    play_right_then_wrong(game, 5);
    const View& v = game.view();
    // 150 points reach the Score chain's second level (100): its medal shows at level 2,
    // the first of the chains this first game raised from level 0.
    EXPECT_TRUE(v.visible(piece::medalwon));
    EXPECT_EQ(v.picture(piece::medalwon), 3);
    int rose = 0;
    for (const int level : game.part<AchievementState>().medals)
        rose += level > 0 ? 1 : 0;
    ASSERT_GT(rose, 1);
    EXPECT_EQ(v.text(piece::medalwon_medalcaption), std::to_string(rose) + " new medals");
    // The next game, all wrong, raises nothing and beats nothing.
    ASSERT_TRUE(game.engine().tap(piece::playagain));
    game.play_game_answering_wrong();
    ASSERT_EQ(game.engine().shown(), pos::kGameOver);
    EXPECT_FALSE(v.visible(piece::medalwon));
    EXPECT_EQ(new_best_lines(game), (std::array<std::string, 3>{"", "", ""}));
}

TEST(GameOver, TheOnlyMedalWonIsNamed) {
    GameHarness game;
    game.boot();
    // Every chain at its top but the Score chain: 60 points raise it alone, to level 1.
    RecordsState& records = game.part<RecordsState>();
    for (const auto& counter : records::kCounters)
        records.*counter.field = 100'000;
    records.highestscore = 0;
    achievements::compute_levels(game.part<AchievementState>(), records);
    play_right_then_wrong(game, 2);
    ASSERT_EQ(game.engine().shown(), pos::kGameOver);
    EXPECT_TRUE(game.view().visible(piece::medalwon));
    EXPECT_EQ(game.view().picture(piece::medalwon), 2);
    EXPECT_EQ(game.view().text(piece::medalwon_medalcaption), "New medal: Score");
}

TEST(GameOver, PlayAgainStartsAFreshGameWithTheSameCategories) {
    GameHarness game;
    game.boot();
    SubjectGroupState& groups = game.part<SubjectGroupState>();
    groups.toggled5 = false;  // studies (type 12) off
    groups.toggledx = true;
    // The first game ends on the game clock: the next must not take over its end.
    game.start_game();
    while (game.run_to_next_question_or_game_over() && game.engine().shown() != pos::kGameOver) {
        if (game.shell().fl_SecondsToCountDown_4 > 30)
            game.tap_slot(2);
        else
            game.run_seconds(31);
    }
    ASSERT_EQ(game.engine().shown(), pos::kGameOver);
    ASSERT_TRUE(game.shell().gameend);
    const View& v = game.view();
    EXPECT_EQ(v.text(piece::playagain_Buttontext_AnswerText), "Play again");

    game.asked_types.clear();
    ASSERT_TRUE(game.engine().tap(piece::playagain));
    game.driver().tick();
    ASSERT_TRUE(game.on_question());
    EXPECT_FALSE(game.host().takes(piece::playagain)) << "game over answers one touch";
    const PlayState& play = game.part<PlayState>();
    EXPECT_EQ(play.totalscore, 0);
    EXPECT_EQ(game.shell().fl_SecondsToCountDown_4, 120);
    EXPECT_EQ(game.part<QuestionState>().questionnumber, 1);
    EXPECT_FALSE(groups.toggled5);
    EXPECT_TRUE(groups.toggledx);
    // A question left to run out is a question time-out, not the end of the game.
    game.run_seconds(31);
    EXPECT_EQ(v.text(piece::displayxxx_displayit), "Question time out");
    while (game.run_to_next_question_or_game_over() && game.engine().shown() != pos::kGameOver)
        game.tap_slot(2);
    ASSERT_EQ(game.engine().shown(), pos::kGameOver);
    ASSERT_FALSE(game.asked_types.empty());
    for (int type : game.asked_types)
        EXPECT_NE(type, 12) << "studies stay off in the game played again";
}

TEST(Review, ListsTheGameAndGoesBackToGameOverAsTheGameLeftIt) {
    GameHarness game;
    game.boot();
    game.correct_slot = 1;
    game.start_game();
    // Right, wrong, a question time-out, then right answers after 4 seconds each until the
    // clock is nearly out, and the game's own time-out last.
    for (int asked = 1;
         game.run_to_next_question_or_game_over() && game.engine().shown() != pos::kGameOver;
         ++asked) {
        if (asked == 3 || game.shell().fl_SecondsToCountDown_4 <= 30) {
            game.run_seconds(31);
            continue;
        }
        if (asked > 3)
            game.run_seconds(4);
        game.tap_slot(asked == 2 ? 3 : 1);
    }
    ASSERT_EQ(game.engine().shown(), pos::kGameOver);
    const View& v = game.view();
    const std::string summary_line = v.text(piece::line1);
    const auto bests = new_best_lines(game);
    ASSERT_NE(bests[0], "");
    const int writes = game.store().writes();

    ASSERT_TRUE(game.engine().tap(piece::review));
    EXPECT_EQ(game.host().screen(), Screen::review);
    const std::vector<ReviewEntry> entries = game.host().review();
    const std::vector<LoggedQuestion>& log = game.part<GameLog>().questions;
    ASSERT_EQ(entries.size(), log.size());
    ASSERT_GE(entries.size(), 5u);
    int right = 0;
    for (const LoggedQuestion& q : log)
        right += q.outcome == Assessment::correct ? 1 : 0;
    EXPECT_EQ(v.text(piece::reviewsummary),
              std::to_string(log.size()) + " questions, " + std::to_string(right) + " right, " +
                  std::to_string(game.part<PlayState>().totalscore) + " points");
    struct Want {
        std::size_t at;
        ReviewEntry::Mark mark;
        std::string answer, right, points;
    };
    const Want wants[] = {
        {0, ReviewEntry::Mark::right, "Your answer: A1, right", "", "Scored 30 points"},
        {1, ReviewEntry::Mark::wrong, "Your answer: A3, wrong", "Right answer: A1",
         "Scored 0 points"},
        {2, ReviewEntry::Mark::timed_out, "No answer: the question's time ran out",
         "Right answer: A1", "Scored 0 points"},
        {entries.size() - 1, ReviewEntry::Mark::timed_out, "No answer: the game's time ran out",
         "Right answer: A1", "Scored 0 points"},
    };
    for (const Want& w : wants) {
        SCOPED_TRACE("entry " + std::to_string(w.at + 1));
        const ReviewEntry& e = entries[w.at];
        EXPECT_EQ(e.question, std::to_string(w.at + 1) + ". " + log[w.at].question);
        EXPECT_EQ(e.mark, w.mark);
        EXPECT_EQ(e.answer, w.answer);
        EXPECT_EQ(e.right, w.right);
        EXPECT_EQ(e.points, w.points);
    }

    // Back: the summary and its new bests are the game's, nothing is stored again, and the
    // buttons take a touch again.
    ASSERT_TRUE(game.engine().tap(piece::reviewback));
    EXPECT_EQ(game.host().screen(), Screen::game_over);
    EXPECT_EQ(v.text(piece::line1), summary_line);
    EXPECT_EQ(new_best_lines(game), bests);
    EXPECT_EQ(game.store().writes(), writes);
    EXPECT_TRUE(game.host().takes(piece::review));
    ASSERT_TRUE(game.engine().tap(piece::ach));
    EXPECT_EQ(game.engine().shown(), pos::kAchievements);
}

}  // namespace
}  // namespace globequiz
