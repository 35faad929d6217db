// The daily challenge's pure parts: its share text, its stored record, its run of days and
// its seed.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "screens/daily.h"

namespace globequiz {
namespace {

using daily::Mark;

TEST(DailyShare, TheTextNamesTheDateScoreRightAnswersAndRunThenOneMarkPerQuestion) {
    const CalendarDate christmas{2026, 12, 25};
    const struct Case {
        std::int32_t score;
        std::int32_t run;
        std::vector<Mark> marks;
        std::string text;
    } cases[] = {
        {812,
         4,
         {Mark::right, Mark::wrong, Mark::right, Mark::timed_out, Mark::right},
         "Globe Quiz 2026-12-25: 812 points, 3 of 5 right, 4 days in a row\n+x+-+"},
        // Singular words where the numbers are one.
        {1, 1, {Mark::right}, "Globe Quiz 2026-12-25: 1 point, 1 of 1 right, 1 day in a row\n+"},
        // A game whose every question ran out.
        {0,
         2,
         {Mark::timed_out, Mark::timed_out},
         "Globe Quiz 2026-12-25: 0 points, 0 of 2 right, 2 days in a row\n--"},
        // A game left before its first assessment has no marks line.
        {0, 1, {}, "Globe Quiz 2026-12-25: 0 points, 0 of 0 right, 1 day in a row"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(daily::share_text(christmas, c.score, c.run, c.marks), c.text);
}

TEST(DailyShare, EveryWayAQuestionEndsHasItsMark) {
    EXPECT_EQ(daily::mark_of(Assessment::correct), Mark::right);
    EXPECT_EQ(daily::mark_of(Assessment::wrong), Mark::wrong);
    EXPECT_EQ(daily::mark_of(Assessment::question_timeout), Mark::timed_out);
    // The question the game clock cut off was not answered either.
    EXPECT_EQ(daily::mark_of(Assessment::game_timeout), Mark::timed_out);
    // Three different characters, each drawn by the game's font (plain ASCII).
    const std::set<char> characters{daily::mark_character(Mark::right),
                                    daily::mark_character(Mark::wrong),
                                    daily::mark_character(Mark::timed_out)};
    EXPECT_EQ(characters.size(), 3u);
    for (const char c : characters)
        EXPECT_TRUE(c > ' ' && c < 127) << c;
}

TEST(DailyRecord, ReadsBackWhatItStoresAndTakesAnythingElseForNoGamePlayed) {
    DailyState read;
    daily::parse_record(daily::encode_record({2026, 12, 25}, 812, 4), read);
    ASSERT_TRUE(read.playedon);
    EXPECT_EQ(*read.playedon, (CalendarDate{2026, 12, 25}));
    EXPECT_EQ(read.score, 812);
    EXPECT_EQ(read.run, 4);

    for (const char* damaged : {"", "2026-12-25", "2026-12-25 812", "2026-13-25 812 4",
                                "2026-12-25 812 four", "2026-12-25  812 4", "25/12/2026 812 4",
                                "2026-12-25 812 4 9", "2026-02-30 1 1", "2026-12-25 -5 1"}) {
        DailyState state;
        state.playedon = CalendarDate{2020, 1, 1};
        state.score = 9;
        daily::parse_record(damaged, state);
        EXPECT_FALSE(state.playedon) << damaged;
        EXPECT_EQ(state.score, 0) << damaged;
        EXPECT_EQ(state.run, 0) << damaged;
    }
}

TEST(DailyRecord, TheRunGrowsOnlyOnTheDayAfterTheLastDailyGame) {
    const struct Case {
        std::optional<CalendarDate> last;
        std::int32_t run;
        CalendarDate today;
        std::int32_t after;
    } cases[] = {
        {std::nullopt, 0, {2026, 12, 25}, 1},
        {CalendarDate{2026, 12, 24}, 3, {2026, 12, 25}, 4},
        {CalendarDate{2026, 12, 31}, 9, {2027, 1, 1}, 10},  // over the year's end
        {CalendarDate{2028, 2, 28}, 1, {2028, 2, 29}, 2},   // a leap day
        {CalendarDate{2028, 2, 29}, 2, {2028, 3, 1}, 3},
        {CalendarDate{2026, 12, 23}, 5, {2026, 12, 25}, 1},  // a day missed
        {CalendarDate{2026, 12, 26}, 5, {2026, 12, 25}, 1},  // the clock went back
    };
    for (const Case& c : cases) {
        DailyState state;
        state.playedon = c.last;
        state.run = c.run;
        EXPECT_EQ(daily::run_after(state, c.today), c.after) << date_text(c.today);
    }
}

TEST(DailySeed, EachDateHasItsOwnSeedAndTheSameOneEverywhere) {
    std::set<std::uint64_t> seeds;
    const long first = days_since_epoch({2026, 1, 1});
    for (long day = first; day < first + 3660; ++day)
        seeds.insert(daily::seed_for(date_from_days(day)));
    EXPECT_EQ(seeds.size(), 3660u);
    // Worked out by hand from the definition (64-bit FNV-1a of "daily 2026-12-25"), so that a
    // change of standard library or platform cannot move it unseen: every player's questions
    // of a date hang on it.
    EXPECT_EQ(daily::seed_for({2026, 12, 25}), 0xf3df23804807a856u);
}

}  // namespace
}  // namespace globequiz
