// A records store written by the game before the statistics and the daily challenge (the
// committed fixture, written by that build's headless player) loads unchanged and gains the
// new keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "names/piece_names.h"
#include "platform/directory_content_source.h"
#include "platform/encrypted_file_store.h"
#include "platform/offline_advertising_client.h"
#include "platform/temporary_folder.h"
#include "records/records.h"
#include "records/statistics.h"
#include "screens/daily.h"
#include "session.h"

namespace globequiz {
namespace {

namespace fs = std::filesystem;

std::unique_ptr<EncryptedFileStore> open_store(const fs::path& folder, std::ostream& errors) {
    EncryptedFileStoreOptions options;
    options.folder = folder;
    options.errors = &errors;
    auto opened = EncryptedFileStore::open(options);
    EXPECT_TRUE(opened.store) << opened.error;
    return std::move(opened.store);
}

sim::SessionResult play(KeyValueStore& store, int games) {
    DirectoryContentSource content(std::string(GLOBEQUIZ_ASSETS_DIR) + "/content");
    OfflineAdvertisingClient ads;
    sim::SessionConfig config;
    config.seed = 21;
    config.games = games;
    config.player = sim::PlayerKind::accuracy;
    config.accuracy = 0.7;
    sim::Session session(config, store, content, &ads);
    return session.run();
}

TEST(StoreUpgrade, AStoreFromBeforeTheStatisticsKeepsEveryKeyAndGainsTheNewOnes) {
    TemporaryFolder folder("globequiz-upgrade");
    const fs::path fixture =
        fs::path(GLOBEQUIZ_TESTS_DIR) / "records/fixtures/store-before-statistics";
    for (const char* name : {"records.dat", "records.key"})
        fs::copy_file(fixture / name, folder.path() / name);
    // A checkout keeps no file mode but the executable bit; the device's key is its owner's.
    fs::permissions(folder.path() / "records.key", fs::perms::owner_read | fs::perms::owner_write);
    std::ostringstream errors;

    std::map<std::string, std::string> old_values;
    {
        auto store = open_store(folder.path(), errors);
        ASSERT_TRUE(store);
        ASSERT_TRUE(store->fetch(records::kFirstRunMarker));
        for (const auto& counter : records::kCounters) {
            const auto bytes = store->fetch(counter.key);
            ASSERT_TRUE(bytes) << counter.key;
            old_values[std::string(counter.key)] = *bytes;
        }
        ASSERT_EQ(old_values.at("highestscorex"), "784   ") << "the fixture as it was written";
        ASSERT_FALSE(store->fetch(statistics::kLastScoresKey));
        ASSERT_FALSE(store->fetch(statistics::kCountsKey));
        ASSERT_FALSE(store->fetch(daily::kDailyKey));

        // A launch to the main menu, no game.
        const sim::SessionResult launched = play(*store, 0);
        ASSERT_EQ(launched.error, "");
        for (const auto& [key, bytes] : old_values)
            EXPECT_EQ(store->fetch(key), bytes) << key;
        EXPECT_EQ(store->fetch(statistics::kCountsKey), "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0");
        EXPECT_EQ(store->fetch(statistics::kLastScoresKey), "");
        EXPECT_EQ(store->fetch(daily::kDailyKey), "");
        EXPECT_TRUE(store->fetch(records::kFirstRunMarker));

        // A game adds to the statistics and to the old counters as before.
        const sim::SessionResult played = play(*store, 1);
        ASSERT_EQ(played.error, "");
        ASSERT_EQ(played.games.size(), 1u);
        EXPECT_EQ(store->fetch(statistics::kLastScoresKey),
                  std::to_string(played.games[0].totalscore));
        EXPECT_GE(records::parse_counter(*store->fetch("totalflagsx")),
                  records::parse_counter(old_values.at("totalflagsx")));
    }
    // What was written reads back from the file.
    auto reopened = open_store(folder.path(), errors);
    ASSERT_TRUE(reopened);
    StatisticsState stats;
    statistics::parse_counts(reopened->fetch(statistics::kCountsKey).value_or(""), stats);
    int asked = 0;
    for (const std::int32_t a : stats.asked)
        asked += a;
    EXPECT_GT(asked, 0);
    EXPECT_EQ(errors.str(), "");
}

}  // namespace
}  // namespace globequiz
