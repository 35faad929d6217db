#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/key_value_store.h"

namespace globequiz {

// Lifetime counters kept in the device's store. After the load at the splash position
// every field holds a whole number of 0 or more.
struct RecordsState {
    std::int32_t highestscore = 0;       // best total score of a game
    std::int32_t highestanswers = 0;     // most correct answers in one game
    std::int32_t highestanswersrow = 0;  // longest run of correct answers in one game
    std::int32_t totalflags = 0;
    std::int32_t totalmoney = 0;
    std::int32_t totalpeople = 0;
    std::int32_t totallandmarks = 0;
    std::int32_t totalcities = 0;
    std::int32_t totallatitudes = 0;
    std::int32_t totalcountries = 0;
    std::int32_t totalalliances = 0;
    std::int32_t totalolympics = 0;
    std::string writeintbytes;  // the one write buffer of the launch
};

namespace records {

inline constexpr std::string_view kFirstRunMarker = "testels";

struct CounterKey {
    std::string_view key;
    std::int32_t RecordsState::*field;
};

// Every counter, in the order they are initialised and read.
inline constexpr auto kCounters = std::to_array<CounterKey>({
    {"highestscorex", &RecordsState::highestscore},
    {"highestanswersx", &RecordsState::highestanswers},
    {"highestanswersinarowx", &RecordsState::highestanswersrow},
    {"totalflagsx", &RecordsState::totalflags},
    {"totalmoneyx", &RecordsState::totalmoney},
    {"totalpeoplex", &RecordsState::totalpeople},
    {"landmarksx", &RecordsState::totallandmarks},
    {"citiesx", &RecordsState::totalcities},
    {"latitudesx", &RecordsState::totallatitudes},
    {"countriesx", &RecordsState::totalcountries},
    {"alliancesx", &RecordsState::totalalliances},
    {"olympicsx", &RecordsState::totalolympics},
});

// The statistics categories a question type counts under (its category number is its
// entry here): the name that starts its line of the game-over summary and the lifetime
// counter a correct answer raises. Entry 0, general knowledge, counts in no tally.
// A new category is a line here, a line of the summary in the layout file (line12) and the
// question types that count under it.
struct StatisticsCategory {
    std::string_view summary;
    std::int32_t RecordsState::*counter;
};
inline constexpr auto kStatistics = std::to_array<StatisticsCategory>({
    {"", nullptr},
    {"Flags of the world: ", &RecordsState::totalflags},
    {"World currencies: ", &RecordsState::totalmoney},
    {"Famous people: ", &RecordsState::totalpeople},
    {"Famous landmarks: ", &RecordsState::totallandmarks},
    {"Cities of the world: ", &RecordsState::totalcities},
    {"Global coordinates: ", &RecordsState::totallatitudes},
    {"Nations of the world: ", &RecordsState::totalcountries},
    {"Global alliances: ", &RecordsState::totalalliances},
    {"World sports: ", &RecordsState::totalolympics},
    {"World studies: ", nullptr},  // studies have no lifetime counter
});
inline constexpr int kStatisticsCategories = static_cast<int>(kStatistics.size()) - 1;

// The largest counter the six-byte field holds. Counters stay from 0 to this: a stored
// value outside is brought inside when read, an increment stops here, and nothing larger
// is ever stored.
inline constexpr std::int32_t kCounterMax = 999'999;

// A value brought into the counters' range.
std::int32_t clamp_counter(std::int64_t value);
// The counter one higher, staying at kCounterMax once there.
std::int32_t incremented(std::int32_t counter);

// The stored form of a counter: its decimal text left-aligned in six bytes, padded with
// spaces; a longer text is stored alone.
std::string encode_counter(std::int32_t value);

// Reads a stored value: leading white space, an optional sign, then the digits up to the
// first non-digit. No digit there gives 0; the result is clamped to 0..kCounterMax.
std::int32_t parse_counter(std::string_view bytes);

// Loads the counters at the splash position. On the first run (no marker) the marker and
// then every counter are stored as 0. A counter missing while the marker exists reads as 0
// and is stored as 0, so every key exists afterwards.
void load(RecordsState& records, KeyValueStore& store);

// Writes one counter through the write buffer, right after its field changed; a value
// outside 0..kCounterMax is stored clamped.
void store_counter(RecordsState& records, KeyValueStore& store, std::string_view key,
                   std::int32_t value);
// The same for one of the twelve counter fields, under its key.
void store_counter(RecordsState& records, KeyValueStore& store, std::int32_t RecordsState::*field);

}  // namespace records
}  // namespace globequiz
