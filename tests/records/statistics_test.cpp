#include "records/statistics.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/key_value_store.h"

namespace globequiz {
namespace {

std::vector<int> per_category(std::initializer_list<std::pair<int, int>> entries) {
    std::vector<int> counts(records::kStatistics.size(), 0);
    for (const auto& [category, count] : entries)
        counts[static_cast<std::size_t>(category)] = count;
    return counts;
}

TEST(Statistics, FinishedGamesAddUpPerCategoryAndTheLastTenScoresRoll) {
    MemoryKeyValueStore store;
    RecordsState records;
    StatisticsState stats;
    statistics::load(stats, records, store);
    EXPECT_EQ(statistics::percent_right(stats, 1), std::nullopt) << "no answer yet";

    // Flags: 3 right of 4, then 1 right of 4; studies (no lifetime counter) 2 of 2.
    statistics::add_game(stats, records, store, per_category({{1, 3}, {10, 2}}),
                         per_category({{1, 1}}), 410);
    statistics::add_game(stats, records, store, per_category({{1, 1}}), per_category({{1, 3}}), 95);
    EXPECT_EQ(statistics::percent_right(stats, 1), 50);
    EXPECT_EQ(statistics::percent_right(stats, 10), 100);
    EXPECT_EQ(statistics::percent_right(stats, 2), std::nullopt);
    EXPECT_EQ(store.fetch("statflagsrightx"), "4     ");
    EXPECT_EQ(store.fetch("statflagsaskedx"), "8     ");
    EXPECT_EQ(store.fetch("statstudiesrightx"), "2     ");
    EXPECT_EQ(store.fetch(statistics::kLastScoresKey), "410 95");

    for (int game = 1; game <= 10; ++game)
        statistics::add_game(stats, records, store, per_category({}), per_category({}), game * 100);
    EXPECT_EQ(stats.lastscores,
              (std::vector<std::int32_t>{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}));

    // A later launch reads it all back, writing nothing.
    const int writes = store.writes();
    StatisticsState again;
    statistics::load(again, records, store);
    EXPECT_EQ(store.writes(), writes);
    EXPECT_EQ(again.right, stats.right);
    EXPECT_EQ(again.asked, stats.asked);
    EXPECT_EQ(again.lastscores, stats.lastscores);
}

TEST(Statistics, DamagedValuesReadAsWhatCanBeTrusted) {
    const struct {
        std::string stored;
        std::vector<std::int32_t> scores;
    } lists[] = {
        {"", {}},
        {"812", {812}},
        {"  12  7 ", {12, 7}},
        {"5 x 9 -3 4.5 6", {5, 9, 6}},
        {"1 2 3 4 5 6 7 8 9 10 11 12", {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"99999999", {999999}},
    };
    for (const auto& c : lists)
        EXPECT_EQ(statistics::parse_scores(c.stored), c.scores) << c.stored;

    // More right answers than answers cannot be: the share stays at most 100%.
    MemoryKeyValueStore store;
    store.store("statmoneyrightx", "50    ");
    store.store("statmoneyaskedx", "20    ");
    RecordsState records;
    StatisticsState stats;
    statistics::load(stats, records, store);
    EXPECT_EQ(statistics::percent_right(stats, 2), 100);
}

}  // namespace
}  // namespace globequiz
