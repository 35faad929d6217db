#include <gtest/gtest.h>

#include <map>
#include <string>

#include "names/piece_names.h"
#include "play/play_state.h"
#include "play/subject_groups.h"
#include "questions/question_state.h"
#include "records/records.h"
#include "shell/shell_state.h"
#include "support/game_harness.h"

namespace globequiz {
namespace {

using testing::GameHarness;

struct Outcome {
    std::string display;
    std::string clock_display;
    int game_clock;
    int score;
    bool next_question;  // false: game over follows the pause
    bool gameend;
};

// Starts a game, sets the game clock, waits `wait_seconds` on the first question, then
// taps `slot` (0: no tap) and runs through the answer pause.
Outcome play_first_question(int game_seconds, int wait_seconds, int slot) {
    GameHarness game;
    game.boot();
    game.start_game();
    game.shell().fl_SecondsToCountDown_4 = game_seconds;
    game.run_seconds(wait_seconds);
    if (slot != 0)
        game.tap_slot(slot);
    if (slot == 0)
        game.run_seconds(1);
    Outcome out{game.view().text(piece::displayxxx_displayit),
                game.view().text(piece::TimerMovXB_timer),
                game.shell().fl_SecondsToCountDown_4,
                game.part<PlayState>().totalscore,
                false,
                game.shell().gameend};
    game.run_to_next_question_or_game_over();
    out.next_question = game.on_question();
    return out;
}

TEST(Assessment, ScoresPenaltiesAndTimeOutsAsTheTableSays) {
    struct Case {
        const char* name;
        int game_seconds, wait_seconds, slot;
        Outcome expected;
    };
    // The stand-in question's correct answer is slot 1.
    const Case cases[] = {
        {"correct at once", 120, 0, 1, {"You scored : 30", "120", 120, 30, true, false}},
        {"correct after 27 s", 120, 27, 1, {"You scored : 3", "93", 93, 3, true, false}},
        {"wrong, 30 s left", 30, 0, 3, {"-5 seconds", "25", 25, 0, true, false}},
        {"wrong, 6 s left", 6, 0, 2, {"-5 seconds", "1", 1, 0, true, false}},
        {"wrong, 5 s left", 5, 0, 4, {"-5 seconds", "0", 0, 0, false, false}},
        {"wrong, 3 s left", 3, 0, 2, {"-5 seconds", "0", -2, 0, false, false}},
        {"question time-out", 120, 29, 0, {"Question time out", "90", 90, 0, true, false}},
        {"game time-out", 10, 9, 0, {"Game time out", "0", 0, 0, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome got = play_first_question(c.game_seconds, c.wait_seconds, c.slot);
        EXPECT_EQ(got.display, c.expected.display);
        EXPECT_EQ(got.clock_display, c.expected.clock_display);
        EXPECT_EQ(got.game_clock, c.expected.game_clock);
        EXPECT_EQ(got.score, c.expected.score);
        EXPECT_EQ(got.next_question, c.expected.next_question);
        EXPECT_EQ(got.gameend, c.expected.gameend);
    }
}

TEST(Assessment, ACorrectAnswerShowsTheTickTheStarsAndRaisesTallies) {
    GameHarness game;
    game.correct_slot = 3;
    game.boot();
    game.start_game();
    game.run_seconds(2);
    ASSERT_TRUE(game.tap_slot(3));
    const PlayState& play = game.part<PlayState>();
    const QuestionState& question = game.part<QuestionState>();
    const View& v = game.view();
    EXPECT_EQ(v.picture(piece::ButtonA), 5);
    EXPECT_EQ(v.picture(piece::ButtonC), 6);
    EXPECT_EQ(v.picture(piece::answeranimy_tickc), 2);
    EXPECT_EQ(v.picture(piece::answeranimy_ticka), 1);
    EXPECT_EQ(v.get(piece::starsx).y, 670);
    EXPECT_EQ(v.get(piece::starsx_starsxx).plays, 1);
    EXPECT_TRUE(v.visible(piece::ButtonC_glowx));
    EXPECT_EQ(v.text(piece::totalscoreX_score), "28");
    EXPECT_EQ(play.answersinarowcount, 1);
    EXPECT_EQ(play.answerscount, 1);
    if (question.questiontypex > 0) {
        EXPECT_EQ(play.qutypeansweredcorrect[question.questiontypex], 1);
        EXPECT_EQ(play.qutypeansweredscore[question.questiontypex], 28);
    }
    // Taps during the answer pause change nothing.
    game.driver().run_ticks(5);
    EXPECT_FALSE(game.tap_slot(1));
    EXPECT_EQ(play.totalscore, 28);
}

TEST(Assessment, AWrongAnswerRevealsTheCorrectOneAndCrossesTheTappedSlot) {
    GameHarness game;
    game.correct_slot = 4;
    game.boot();
    game.start_game();
    game.tap_slot(2);
    const View& v = game.view();
    EXPECT_EQ(v.picture(piece::ButtonD), 6);
    EXPECT_EQ(v.picture(piece::ButtonB), 9) << "the tapped wrong answer turns red";
    EXPECT_EQ(v.picture(piece::ButtonA), 5);
    EXPECT_EQ(v.picture(piece::answeranimy_crossb), 2);
    EXPECT_EQ(v.picture(piece::answeranimy_tickd), 1);
    EXPECT_EQ(v.get(piece::starsx).plays, 0);
    ASSERT_TRUE(game.run_to_next_question_or_game_over());
    // The next assessment starts with every mark hidden and the buttons offered again.
    EXPECT_EQ(v.picture(piece::ButtonD), 1);
    game.tap_slot(4);
    EXPECT_EQ(v.picture(piece::answeranimy_crossb), 1);
    EXPECT_EQ(v.picture(piece::answeranimy_tickd), 2);
}

TEST(AnswerPause, LastsSeventySixTicksAfterATimeOutAndSeventySevenAfterATap) {
    for (bool tap : {false, true}) {
        SCOPED_TRACE(tap ? "tap" : "time-out");
        GameHarness game;
        game.boot();
        game.start_game();
        std::int64_t assessed_after = -1;
        if (tap) {
            game.run_seconds(5);
            game.tap_slot(1);
            assessed_after = game.driver().ticks();  // the tap came after this tick
        } else {
            game.driver().run_until([&] { return !game.on_question(); }, 2000);
            assessed_after = game.driver().ticks() - 1;  // the time-out came before this tick
        }
        // Position 135 raises the question number.
        ASSERT_TRUE(game.driver().run_until(
            [&] { return game.part<QuestionState>().questionnumber == 2; }, 200));
        EXPECT_EQ(game.driver().ticks() - assessed_after, tap ? 77 : 76);
    }
}

TEST(Assessment, LifetimeCountersFollowTheQuestionTypeAndTheRunRecordOnlyOutsideCategoryMode) {
    const std::map<int, std::string> counter_of_type{
        {1, "totalflagsx"}, {2, "totalflagsx"}, {3, "landmarksx"}, {4, "totalpeoplex"},
        {5, "citiesx"},     {6, "totalmoneyx"}, {7, "latitudesx"}, {8, "countriesx"},
        {9, "countriesx"},  {10, "countriesx"}, {11, "olympicsx"}, {13, "alliancesx"},
        {14, "alliancesx"}};
    for (bool category_mode : {false, true}) {
        SCOPED_TRACE(category_mode ? "category mode" : "normal mode");
        GameHarness game(11);
        game.boot();
        if (category_mode) {
            game.part<SubjectGroupState>().toggled5 = false;
            game.part<SubjectGroupState>().toggledx = true;
        }
        game.start_game();
        std::map<std::string, int> expected;
        for (const auto& counter : records::kCounters)
            expected[std::string(counter.key)] = 0;
        for (int n = 0; n < 30; ++n) {
            ASSERT_TRUE(game.on_question());
            const int type = game.part<QuestionState>().questiontype;
            game.tap_slot(1);
            if (auto it = counter_of_type.find(type); it != counter_of_type.end())
                ++expected[it->second];
            if (!category_mode)
                expected["highestanswersinarowx"] = n + 1;
            ASSERT_TRUE(game.run_to_next_question_or_game_over());
        }
        for (const auto& [key, value] : expected) {
            const auto stored = game.store().fetch(key);
            EXPECT_EQ(stored ? records::parse_counter(*stored) : 0, value) << key;
        }
        EXPECT_EQ(game.part<RecordsState>().highestanswersrow, category_mode ? 0 : 30);
    }
}

TEST(InGameMenu, MainMenuInTheDialogAbandonsTheGameAndTheNextGameStartsAfresh) {
    GameHarness game;
    game.boot();
    game.start_game();
    game.run_seconds(7);
    game.tap_slot(1);  // stores the run record and a subject counter
    ASSERT_TRUE(game.run_to_next_question_or_game_over());
    game.run_seconds(3);
    ASSERT_TRUE(game.leave_game());
    EXPECT_EQ(game.engine().shown(), 15);
    EXPECT_FALSE(game.shell().timerrun);
    EXPECT_EQ(game.engine().game_clock().ticks_made(), 0);
    EXPECT_FALSE(game.tap_slot(1));  // the question's buttons went with it
    EXPECT_EQ(records::parse_counter(*game.store().fetch("highestanswersinarowx")), 1);
    game.run_seconds(5);
    EXPECT_EQ(game.engine().shown(), 15);
    game.start_game();
    EXPECT_EQ(game.part<PlayState>().totalscore, 0);
    EXPECT_EQ(game.shell().fl_SecondsToCountDown_4, 120);
    EXPECT_EQ(game.shell().fl_SecondsToCountDown_3, 30);
    game.run_seconds(1);
    EXPECT_EQ(game.shell().fl_SecondsToCountDown_3, 29);
}

}  // namespace
}  // namespace globequiz

namespace globequiz {
namespace {

// What the game stands at: the position on show, whether the sequence plays, each clock's
// seconds, ticks made and whether it runs.
struct Standing {
    int shown;
    bool playing;
    int question_seconds, game_seconds;
    int question_ticks, game_ticks;
    bool question_runs, game_runs;
    bool operator==(const Standing&) const = default;
};

Standing standing(GameHarness& game) {
    Core& e = game.engine();
    return {e.shown(),
            e.sequence().playing(),
            e.shell().fl_SecondsToCountDown_3,
            e.shell().fl_SecondsToCountDown_4,
            e.question_clock().ticks_made(),
            e.game_clock().ticks_made(),
            e.question_clock().running(),
            e.game_clock().running()};
}

// Ticks until the next question is on show or the game is over.
int ticks_to_next_question(GameHarness& game) {
    int ticks = 0;
    while (!game.on_question() && game.engine().shown() != 136 && ticks < 1000) {
        game.driver().tick();
        ++ticks;
    }
    return ticks;
}

TEST(LeaveDialog, HoldsTheGameStillAndResumeGoesOnFromWhereItStood) {
    const struct {
        const char* when;
        bool in_answer_pause;
        int ticks_before;  // since the question showed, or since the answer
    } cases[] = {
        {"half a second into a question's sixth second", false, 5 * kTicksPerSecond + 12},
        {"ten ticks into the answer pause", true, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        GameHarness game;
        game.boot();
        game.start_game();
        ASSERT_TRUE(game.on_question());
        if (c.in_answer_pause)
            ASSERT_TRUE(game.tap_slot(1));
        game.driver().run_ticks(c.ticks_before);
        const Standing before = standing(game);
        const bool answering = game.engine().controls().attached(piece::ButtonA);

        ASSERT_TRUE(game.engine().tap(piece::menupulldownx));
        EXPECT_EQ(game.host().overlay(), Overlay::leave_game);
        EXPECT_TRUE(game.view().visible(piece::leavegame));
        EXPECT_EQ(game.view().text(piece::leavegame_resumex_Buttontext_AnswerText), "Resume");
        EXPECT_EQ(game.view().text(piece::leavegame_mainmenux_Buttontext_AnswerText), "Main menu");
        // Only the dialog's two choices take a touch.
        EXPECT_EQ(game.host().controls_taking(),
                  (std::vector<std::string>{std::string(piece::leavegame_mainmenux),
                                            std::string(piece::leavegame_resumex)}));
        EXPECT_FALSE(game.tap_slot(1));
        EXPECT_FALSE(game.engine().tap(piece::menupulldownx));
        EXPECT_EQ(game.host().next_due(), std::nullopt);  // a host may sleep

        // Neither time nor the foreground coming and going moves anything under it.
        Standing held = before;
        held.playing = held.question_runs = held.game_runs = false;
        EXPECT_EQ(standing(game), held);
        game.run_seconds(40);
        game.host().lose_foreground();
        game.run_seconds(3);
        game.host().regain_foreground();
        game.run_seconds(2);
        EXPECT_EQ(standing(game), held);
        EXPECT_EQ(game.host().overlay(), Overlay::leave_game);

        ASSERT_TRUE(game.engine().tap(piece::leavegame_resumex));
        EXPECT_EQ(game.host().overlay(), Overlay::none);
        EXPECT_FALSE(game.view().visible(piece::leavegame));
        EXPECT_FALSE(game.engine().controls().attached(piece::leavegame_resumex));
        EXPECT_EQ(game.engine().controls().attached(piece::ButtonA), answering);
        EXPECT_TRUE(game.engine().controls().attached(piece::menupulldownx));
        EXPECT_EQ(standing(game), before);
        if (c.in_answer_pause) {
            // The pause runs its remaining ticks: 77 from the tap in all.
            EXPECT_EQ(ticks_to_next_question(game), 77 - c.ticks_before);
            EXPECT_EQ(game.shell().fl_SecondsToCountDown_4, before.game_seconds);
        } else {
            // The clocks go on with the part of a second they had left (13 ticks of it),
            // as on a return to the foreground: the time under the dialog is not charged.
            game.driver().run_ticks(12);
            EXPECT_EQ(game.shell().fl_SecondsToCountDown_3, before.question_seconds);
            game.driver().tick();
            EXPECT_EQ(game.shell().fl_SecondsToCountDown_3, before.question_seconds - 1);
            EXPECT_EQ(game.shell().fl_SecondsToCountDown_4, before.game_seconds - 1);
            ASSERT_TRUE(game.tap_slot(1));
            EXPECT_EQ(game.part<PlayState>().totalscore, before.question_seconds - 1);
        }
    }
}

// The dialog opens again after "Resume"; "Main menu" leaves from a question and from an
// answer pause alike, taking the dialog's controls with it.
TEST(LeaveDialog, OpensAgainAfterResumeAndMainMenuLeavesFromEitherPart) {
    for (bool in_answer_pause : {false, true}) {
        SCOPED_TRACE(in_answer_pause ? "answer pause" : "question");
        GameHarness game;
        game.boot();
        game.start_game();
        if (in_answer_pause)
            ASSERT_TRUE(game.tap_slot(2));
        ASSERT_TRUE(game.engine().tap(piece::menupulldownx));
        ASSERT_TRUE(game.engine().tap(piece::leavegame_resumex));
        ASSERT_TRUE(game.engine().tap(piece::menupulldownx));
        ASSERT_TRUE(game.engine().tap(piece::leavegame_mainmenux));
        EXPECT_EQ(game.engine().shown(), 15);
        EXPECT_EQ(game.host().overlay(), Overlay::none);
        EXPECT_FALSE(game.shell().timerrun);
        EXPECT_FALSE(game.shell().endquestion);
        EXPECT_FALSE(game.engine().game_clock().running());
        EXPECT_FALSE(game.engine().question_clock().running());
        EXPECT_FALSE(game.engine().controls().attached(piece::leavegame_resumex));
        EXPECT_FALSE(game.engine().controls().attached(piece::leavegame_mainmenux));
        EXPECT_FALSE(game.tap_slot(1));
        // The next game shows no dialog until asked.
        game.start_game();
        EXPECT_FALSE(game.view().visible(piece::leavegame));
        EXPECT_TRUE(game.tap_slot(1));
    }
}

}  // namespace
}  // namespace globequiz
