#include "shell/calendar_date.h"

#include <gtest/gtest.h>

namespace globequiz {
namespace {

TEST(CalendarDate, TextAndParseAgreeAndParsingRefusesWhatIsNoDay) {
    const struct {
        CalendarDate date;
        const char* text;
    } dates[] = {{{2026, 12, 25}, "2026-12-25"},
                 {{2028, 2, 29}, "2028-02-29"},
                 {{2000, 2, 29}, "2000-02-29"},
                 {{1999, 1, 1}, "1999-01-01"},
                 {{9999, 12, 31}, "9999-12-31"}};
    for (const auto& d : dates) {
        EXPECT_EQ(date_text(d.date), d.text);
        EXPECT_EQ(parse_date(d.text), d.date) << d.text;
    }
    for (const char* bad : {"", "2026-12-5", "2026-1-25", "26-12-25", "2026/12/25", "2026-12-25 ",
                            "2026-00-10", "2026-13-01", "2026-12-00", "2026-04-31", "2027-02-29",
                            "1900-02-29", "0999-12-31", "2026-1a-25", "+026-12-25"})
        EXPECT_FALSE(parse_date(bad)) << bad;
}

TEST(CalendarDate, DaysCountAcrossMonthsYearsAndLeapDays) {
    EXPECT_EQ(days_since_epoch({1970, 1, 1}), 0);
    EXPECT_EQ(days_since_epoch({2000, 3, 1}), 11017);
    EXPECT_EQ(days_since_epoch({1969, 12, 31}), -1);
    const struct {
        CalendarDate day;
        CalendarDate before;
    } steps[] = {{{2027, 1, 1}, {2026, 12, 31}}, {{2028, 3, 1}, {2028, 2, 29}},
                 {{2027, 3, 1}, {2027, 2, 28}},  {{2100, 3, 1}, {2100, 2, 28}},
                 {{2000, 3, 1}, {2000, 2, 29}},  {{2026, 5, 1}, {2026, 4, 30}}};
    for (const auto& s : steps)
        EXPECT_EQ(day_before(s.day), s.before) << date_text(s.day);
    // Every day of four centuries goes to its count and back.
    for (long d = days_since_epoch({1900, 1, 1}); d < days_since_epoch({2300, 1, 1}); ++d) {
        const CalendarDate date = date_from_days(d);
        ASSERT_EQ(days_since_epoch(date), d);
        ASSERT_EQ(parse_date(date_text(date)), date);
    }
}

}  // namespace
}  // namespace globequiz
