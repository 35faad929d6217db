#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "play/subject_groups.h"
#include "questions/asked_lists.h"
#include "shell/calendar_date.h"
#include "shell/host_interface.h"
#include "shell/random.h"

namespace globequiz {

class Core;

// The daily challenge: one game a day whose questions are the same for every player on the
// same date. Its draws come from a source seeded with the date, it asks from fresh asked
// lists with every subject group on and expert questions off, and it hands the player's
// own lists and switches back when it ends.
struct DailyState {
    // The last daily game, as kept in the device's store: its date, its score, and the
    // run of days in a row it made.
    std::optional<CalendarDate> playedon;
    std::int32_t score = 0;
    std::int32_t run = 0;

    bool active = false;     // a daily game is under way
    bool lastdaily = false;  // the game on the game-over screen was a daily game
    std::optional<Xoshiro256> random;
    // The player's own state, set aside while a daily game runs.
    std::optional<AskedLists> playerasked;
    SubjectGroupState playergroups;
    bool playerexpert = false;
};

namespace daily {

// "2026-12-25 812 4": the date, the score and the run, kept under one key so that they
// change together.
inline constexpr std::string_view kDailyKey = "dailyx";

std::string encode_record(const CalendarDate& date, std::int32_t score, std::int32_t run);
// Reads the record back; a text that is not a date and two whole numbers reads as no daily
// game played.
void parse_record(std::string_view bytes, DailyState& daily);

// The seed of a date's questions: the same on every platform and standard library.
std::uint64_t seed_for(const CalendarDate& date);

// The run of days in a row a daily game on `today` makes after the stored one.
std::int32_t run_after(const DailyState& daily, const CalendarDate& today);

// At the splash position, after the records: the stored daily record.
void load(Core& engine);
// Whether today's daily game has been played (or begun).
bool played(const DailyState& daily, const CalendarDate& today);

// Begins the daily game of `date` and plays from game start. The try counts from here: a
// game left before its end keeps the day played, with the score of 0.
void start(Core& engine, const CalendarDate& date);
// At game over of a daily game: stores its score and gives the player's state back.
void game_over(Core& engine, std::int32_t score);
// Gives the player's state back if a daily game was left before its end.
void leave(Core& engine);

// What one question of a game came to, for the share text.
enum class Mark { right, wrong, timed_out };
// The characters of the marks: the game's font draws them on every host.
char mark_character(Mark mark);
Mark mark_of(Assessment result);

// "Globe Quiz 2026-12-25: 812 points, 21 of 27 right, 4 days in a row" and, on the next
// line, one mark per question in the order asked.
std::string share_text(const CalendarDate& date, std::int32_t score, std::int32_t run,
                       std::span<const Mark> marks);

}  // namespace daily
}  // namespace globequiz
