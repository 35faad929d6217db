#include "records/statistics.h"

#include <gtest/gtest.h>

#include <array>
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
    StatisticsState stats;
    statistics::load(stats, store);
    EXPECT_EQ(statistics::percent_right(stats, 1), std::nullopt) << "no answer yet";

    // Flags: 3 right of 4, then 1 right of 4; studies (no lifetime counter) 2 of 2.
    statistics::add_game(stats, store, per_category({{1, 3}, {10, 2}}), per_category({{1, 1}}),
                         410);
    statistics::add_game(stats, store, per_category({{1, 1}}), per_category({{1, 3}}), 95);
    EXPECT_EQ(statistics::percent_right(stats, 1), 50);
    EXPECT_EQ(statistics::percent_right(stats, 10), 100);
    EXPECT_EQ(statistics::percent_right(stats, 2), std::nullopt);
    // Right and asked of each category in order: flags 4 of 8, studies 2 of 2.
    EXPECT_EQ(store.fetch(statistics::kCountsKey), "4 8 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 2 2");
    EXPECT_EQ(store.fetch(statistics::kLastScoresKey), "410 95");

    // A game is two writes, however many categories it asked.
    const int writes_before = store.writes();
    statistics::add_game(stats, store, per_category({{1, 1}, {2, 1}, {3, 1}, {4, 1}}),
                         per_category({{5, 2}, {6, 1}}), 300);
    EXPECT_EQ(store.writes(), writes_before + 2);
    for (int game = 1; game <= 10; ++game)
        statistics::add_game(stats, store, per_category({}), per_category({}), game * 100);
    EXPECT_EQ(stats.lastscores,
              (std::vector<std::int32_t>{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}));

    // A later launch reads it all back, writing nothing.
    const int writes = store.writes();
    StatisticsState again;
    statistics::load(again, store);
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

    // Each count in its place: a damaged one reads as 0 and leaves the others where they
    // are; more right answers than answers cannot be, so the share stays at most 100%.
    const struct {
        std::string stored;
        std::array<std::int32_t, 3> right, asked;  // categories 1 to 3
    } counts[] = {
        {"3 4 5 9 1 1", {3, 5, 1}, {4, 9, 1}},
        {"3 4 x 9 1 1", {3, 0, 1}, {4, 9, 1}},
        {"3 4 50 20", {3, 20, 0}, {4, 20, 0}},
        {"3", {0, 0, 0}, {0, 0, 0}},
        {"", {0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& c : counts) {
        MemoryKeyValueStore store;
        store.store(statistics::kCountsKey, c.stored);
        StatisticsState stats;
        statistics::load(stats, store);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(stats.right[i + 1], c.right[i]) << c.stored << ", category " << i + 1;
            EXPECT_EQ(stats.asked[i + 1], c.asked[i]) << c.stored << ", category " << i + 1;
        }
    }
}

}  // namespace
}  // namespace globequiz
