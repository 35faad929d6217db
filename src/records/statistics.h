#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/key_value_store.h"
#include "records/records.h"

namespace globequiz {

// What the statistics screen shows, summed over every game that reached game over: the
// answers given and the right ones in each statistics category, and the last games' scores.
// Kept in the device's store beside the lifetime counters, under keys of their own, so the
// counters keep their meaning.
struct StatisticsState {
    std::array<std::int32_t, records::kStatistics.size()> right{};  // entries 1-10 used
    std::array<std::int32_t, records::kStatistics.size()> asked{};
    std::vector<std::int32_t> lastscores;  // oldest first, at most kLastGames
};

namespace statistics {

inline constexpr std::size_t kLastGames = 10;

// The store keys of a category's right answers and answers given, categories 1 to 10.
struct CategoryKeys {
    std::string_view right;
    std::string_view asked;
};
inline constexpr auto kCategoryKeys = std::to_array<CategoryKeys>({
    {"", ""},
    {"statflagsrightx", "statflagsaskedx"},
    {"statmoneyrightx", "statmoneyaskedx"},
    {"statpeoplerightx", "statpeopleaskedx"},
    {"statlandmarksrightx", "statlandmarksaskedx"},
    {"statcitiesrightx", "statcitiesaskedx"},
    {"statlatitudesrightx", "statlatitudesaskedx"},
    {"statcountriesrightx", "statcountriesaskedx"},
    {"statalliancesrightx", "statalliancesaskedx"},
    {"statolympicsrightx", "statolympicsaskedx"},
    {"statstudiesrightx", "statstudiesaskedx"},
});
static_assert(kCategoryKeys.size() == records::kStatistics.size(),
              "every statistics category has its two keys");

// The last games' scores, oldest first: their decimal texts joined by single spaces.
inline constexpr std::string_view kLastScoresKey = "lastscoresx";

std::string encode_scores(const std::vector<std::int32_t>& scores);
// Reads the scores back: every space-separated whole number, each kept to the counters'
// range; anything else in the text is skipped. At most the last kLastGames are kept.
std::vector<std::int32_t> parse_scores(std::string_view bytes);

// Loads the statistics after the lifetime counters. A key the store lacks (a store from
// before the statistics, or the first run) reads as zero or no games and is stored so.
void load(StatisticsState& stats, RecordsState& records, KeyValueStore& store);

// One finished game: its right and wrong answers per category (entries 1-10) and its
// score. Writes every changed key through at once.
void add_game(StatisticsState& stats, RecordsState& records, KeyValueStore& store,
              const std::vector<int>& right, const std::vector<int>& wrong, std::int32_t score);

// The share of right answers in a category as a whole percentage, rounded down; nothing
// when no answer was given in it.
std::optional<int> percent_right(const StatisticsState& stats, int category);

}  // namespace statistics
}  // namespace globequiz
