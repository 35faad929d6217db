#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace globequiz {

// A day of the proleptic Gregorian calendar, as the device's local clock names it.
struct CalendarDate {
    int year = 2000;
    int month = 1;  // 1-12
    int day = 1;    // 1-31

    bool operator==(const CalendarDate&) const = default;
};

// "2026-12-25": four-digit year, two-digit month and day.
std::string date_text(const CalendarDate& date);
// Reads "YYYY-MM-DD" (years 1000-9999); nothing for any other text or a day the month lacks.
std::optional<CalendarDate> parse_date(std::string_view text);
// Days since 1970-01-01 (negative before), and back.
long days_since_epoch(const CalendarDate& date);
CalendarDate date_from_days(long days);
CalendarDate day_before(const CalendarDate& date);

}  // namespace globequiz
