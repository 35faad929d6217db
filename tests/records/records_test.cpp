#include "records/records.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/game_harness.h"

namespace globequiz {
namespace {

TEST(RecordsFormat, CountersAreSixBytesLeftAlignedAndReadBackAsTheirLeadingNumber) {
    struct Case {
        std::int32_t value;
        std::string stored;
    };
    const Case cases[] = {{0, "0     "}, {7, "7     "}, {42, "42    "}, {123456, "123456"}};
    for (const Case& c : cases) {
        EXPECT_EQ(records::encode_counter(c.value), c.stored);
        EXPECT_EQ(records::parse_counter(c.stored), c.value);
        RecordsState state;
        MemoryKeyValueStore store;
        records::store_counter(state, store, "citiesx", c.value);
        EXPECT_EQ(store.fetch("citiesx"), c.stored);
    }
    struct Parse {
        std::string text;
        std::int32_t value;
    };
    const Parse parses[] = {{"  12 ", 12}, {"12abc", 12}, {"+5    ", 5},
                            {"abc", 0},    {"", 0},       {" x1", 0}};
    for (const Parse& p : parses)
        EXPECT_EQ(records::parse_counter(p.text), p.value) << p.text;
}

// A stored "2147483647" used to load as the 32-bit limit, so the next increment overflowed,
// and a stored negative value loaded as negative.
TEST(RecordsBounds, CountersStayWithinWhatTheSixByteFieldHolds) {
    const struct {
        std::string stored;
        std::int32_t loaded;
    } loads[] = {{"999999", 999999},
                 {"1000000", 999999},
                 {"2147483647", 999999},
                 {"2147483648", 999999},
                 {"99999999999999999999", 999999},
                 {"-3    ", 0},
                 {"-2147483648", 0},
                 {"-99999999999", 0}};
    for (const auto& c : loads) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(records::parse_counter(c.stored), c.loaded);
        MemoryKeyValueStore store;
        store.store(records::kFirstRunMarker, "0     ");
        for (const auto& counter : records::kCounters)
            store.store(counter.key, c.stored);
        RecordsState state;
        records::load(state, store);
        for (const auto& counter : records::kCounters)
            EXPECT_EQ(state.*counter.field, c.loaded) << counter.key;
    }
    EXPECT_EQ(records::incremented(41), 42);
    EXPECT_EQ(records::incremented(records::kCounterMax), records::kCounterMax);
    EXPECT_EQ(records::incremented(std::numeric_limits<std::int32_t>::max()), records::kCounterMax);
    for (std::int32_t value : {1000000, std::numeric_limits<std::int32_t>::max()}) {
        RecordsState state;
        MemoryKeyValueStore store;
        records::store_counter(state, store, "citiesx", value);
        EXPECT_EQ(store.fetch("citiesx"), "999999");
    }
    RecordsState state;
    MemoryKeyValueStore store;
    records::store_counter(state, store, "citiesx", -1);
    EXPECT_EQ(store.fetch("citiesx"), "0     ");
}

// A correct answer at the largest counter keeps it there and stores six digits.
TEST(RecordsBounds, ACorrectAnswerAtTheLimitSaturates) {
    testing::GameHarness game;
    game.store().store("testels", "0     ");
    for (const auto& counter : records::kCounters)
        game.store().store(counter.key, "2147483647");
    game.boot();
    game.start_game();
    for (int n = 0; n < 15; ++n) {
        ASSERT_TRUE(game.on_question());
        game.tap_slot(game.correct_slot);
        ASSERT_TRUE(game.run_to_next_question_or_game_over());
    }
    for (const auto& counter : records::kCounters) {
        EXPECT_EQ(game.part<RecordsState>().*counter.field, records::kCounterMax) << counter.key;
        const auto stored = game.store().fetch(counter.key);
        ASSERT_TRUE(stored);
        EXPECT_TRUE(*stored == "999999" || *stored == "2147483647") << counter.key << *stored;
    }
    int written = 0;
    for (const auto& counter : records::kCounters)
        written += *game.store().fetch(counter.key) == "999999";
    EXPECT_GT(written, 0);
}

TEST(RecordsLoad, FirstLaunchWritesTheMarkerAndTwelveZerosAndASecondLaunchWritesNothing) {
    MemoryKeyValueStore store;
    store.store("citiesx", "55    ");  // left over without a marker: overwritten
    RecordsState first;
    records::load(first, store);
    EXPECT_EQ(store.entries().size(), 13u);
    for (const auto& [key, bytes] : store.entries())
        EXPECT_EQ(bytes, "0     ") << key;
    EXPECT_EQ(first.totalcities, 0);

    store.store("highestscorex", "812   ");
    const int writes = store.writes();
    RecordsState second;
    records::load(second, store);
    EXPECT_EQ(store.writes(), writes);
    EXPECT_EQ(second.highestscore, 812);
}

TEST(RecordsLoad, ACounterMissingBesideTheMarkerReadsAndIsStoredAsZero) {
    MemoryKeyValueStore store;
    store.store("testels", "0     ");
    store.store("totalflagsx", "9     ");
    RecordsState state;
    records::load(state, store);
    EXPECT_EQ(state.totalflags, 9);
    EXPECT_EQ(state.totalolympics, 0);
    EXPECT_EQ(store.fetch("olympicsx"), "0     ");
    EXPECT_EQ(store.entries().size(), 13u);
}

}  // namespace
}  // namespace globequiz
