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

// The right answers and answers given of every category, 1 to 10 in order, as the decimal
// texts "right asked" of each, joined by single spaces: one key, so that a game's answers
// are stored in one write and its right answers never without the answers.
inline constexpr std::string_view kCountsKey = "statisticsx";

std::string encode_counts(const StatisticsState& stats);
// Reads the counts back into `stats`: each number in its place, one that is not a whole
// number or is missing reads as 0, each kept to the counters' range, and a category's right
// answers to at most its answers.
void parse_counts(std::string_view bytes, StatisticsState& stats);

// The last games' scores, oldest first: their decimal texts joined by single spaces.
inline constexpr std::string_view kLastScoresKey = "lastscoresx";

std::string encode_scores(const std::vector<std::int32_t>& scores);
// Reads the scores back: every space-separated whole number, each kept to the counters'
// range; anything else in the text is skipped. At most the last kLastGames are kept.
std::vector<std::int32_t> parse_scores(std::string_view bytes);

// Loads the statistics after the lifetime counters. A key the store lacks (a store from
// before the statistics, or the first run) reads as zero answers or no games and is stored
// so.
void load(StatisticsState& stats, KeyValueStore& store);

// One finished game: its right and wrong answers per category (entries 1-10) and its
// score. Writes both keys through at once, one write each.
void add_game(StatisticsState& stats, KeyValueStore& store, const std::vector<int>& right,
              const std::vector<int>& wrong, std::int32_t score);

// The share of right answers in a category as a whole percentage, rounded down; nothing
// when no answer was given in it.
std::optional<int> percent_right(const StatisticsState& stats, int category);

}  // namespace statistics
}  // namespace globequiz
