#include "records/records.h"

#include <gtest/gtest.h>

#include "support/game_harness.h"

namespace globequiz {
namespace {

TEST(RecordsFormat, CountersAreSixBytesLeftAlignedAndReadBackAsTheirLeadingNumber) {
    struct Case {
        std::int32_t value;
        std::string stored;
    };
    const Case cases[] = {
        {0, "0     "}, {7, "7     "}, {42, "42    "}, {123456, "123456"}, {1234567, "1234567"}};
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
    const Parse parses[] = {
        {"  12 ", 12}, {"12abc", 12}, {"+5    ", 5}, {"-3    ", -3},
        {"abc", 0},    {"", 0},       {" x1", 0},    {"99999999999", 2147483647}};
    for (const Parse& p : parses)
        EXPECT_EQ(records::parse_counter(p.text), p.value) << p.text;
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
