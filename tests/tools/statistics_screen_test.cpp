// The statistics screen after whole headless games: the share of right answers per
// category and the last games' scores as bars.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "engine/engine_internals.h"
#include "names/piece_names.h"
#include "platform/directory_content_source.h"
#include "platform/key_value_store.h"
#include "platform/offline_advertising_client.h"
#include "records/statistics.h"
#include "session.h"

namespace globequiz {
namespace {

struct Launch {
    Launch(KeyValueStore& store, sim::SessionConfig config)
        : content(std::string(GLOBEQUIZ_ASSETS_DIR) + "/content"),
          session(std::move(config), store, content, &ads) {}
    DirectoryContentSource content;
    OfflineAdvertisingClient ads;
    sim::Session session;
};

int play(KeyValueStore& store, sim::PlayerKind player) {
    sim::SessionConfig config;
    config.seed = 12;
    config.player = player;
    Launch launch(store, config);
    const sim::SessionResult result = launch.session.run();
    EXPECT_EQ(result.error, "");
    return result.games.empty() ? -1 : result.games[0].totalscore;
}

// The statistics screen, reached from the achievements, in a fresh launch on `store`.
struct StatisticsShown {
    explicit StatisticsShown(KeyValueStore& store) : launch(store, sim::SessionConfig{}) {
        EXPECT_TRUE(launch.session.start());
        Engine& engine = launch.session.engine();
        EXPECT_TRUE(engine.tap(piece::challengex));
        EXPECT_TRUE(engine.tap(piece::statsx));
        EXPECT_EQ(engine.screen(), Screen::statistics);
    }
    const View& view() { return launch.session.engine().view(); }
    const StatisticsState& stats() {
        return internals(launch.session.engine()).part<StatisticsState>();
    }
    Launch launch;
};

TEST(StatisticsScreen, ShowsEachCategorysShareOfRightAnswersAndTheLastScoresAsBars) {
    MemoryKeyValueStore store;
    const int perfect = play(store, sim::PlayerKind::perfect);
    ASSERT_GT(perfect, 0);
    {
        StatisticsShown shown(store);
        int with_answers = 0;
        int missed = 0;
        for (int c = 1; c <= records::kStatisticsCategories; ++c) {
            const auto i = static_cast<std::size_t>(c);
            const std::string line = shown.view().text(piece::numbered::statline[i - 1]);
            const std::string name(records::kStatistics[i].summary);
            const auto right = shown.stats().right[i];
            const auto asked = shown.stats().asked[i];
            if (asked == 0) {
                EXPECT_EQ(line, name + "no answers yet");
                continue;
            }
            ++with_answers;
            missed += asked - right;
            EXPECT_EQ(line, name + std::to_string(right * 100 / asked) + "% right (" +
                                std::to_string(right) + " of " + std::to_string(asked) + ")");
        }
        // Only the question the game clock cut off, if it counted in a category.
        EXPECT_LE(missed, 1);
        EXPECT_GE(with_answers, 6) << "a whole game asks most categories";
        EXPECT_EQ(shown.view().text(piece::statscorex1), std::to_string(perfect));
        EXPECT_DOUBLE_EQ(shown.view().get(piece::statbarx1).fill, 1.0);
        EXPECT_EQ(shown.view().text(piece::statscorex2), "");
        EXPECT_DOUBLE_EQ(shown.view().get(piece::statbarx2).fill, 0.0);
    }

    // A game of wrong answers: the right answers stay, the answers grow, its bar is empty
    // and a third game's bar is drawn to the scale of the best.
    StatisticsState after_perfect;
    {
        StatisticsShown shown(store);
        after_perfect = shown.stats();
    }
    EXPECT_EQ(play(store, sim::PlayerKind::wrong), 0);
    sim::SessionConfig slower;
    slower.seed = 13;
    slower.answer_after = 10;
    Launch third(store, slower);
    const sim::SessionResult result = third.session.run();
    ASSERT_EQ(result.error, "");
    const int slow = result.games.at(0).totalscore;
    ASSERT_GT(slow, 0);
    ASSERT_LT(slow, perfect);

    StatisticsShown shown(store);
    for (int c = 1; c <= records::kStatisticsCategories; ++c) {
        const auto i = static_cast<std::size_t>(c);
        EXPECT_GE(shown.stats().right[i], after_perfect.right[i]);
        EXPECT_GE(shown.stats().asked[i], after_perfect.asked[i]);
        const std::string line = shown.view().text(piece::numbered::statline[i - 1]);
        if (shown.stats().asked[i] > after_perfect.asked[i] &&
            shown.stats().right[i] == after_perfect.right[i])
            EXPECT_TRUE(std::regex_search(line, std::regex("^[^%]+: [0-9]{1,2}% right"))) << line;
    }
    EXPECT_EQ(shown.view().text(piece::statscorex2), "0");
    EXPECT_DOUBLE_EQ(shown.view().get(piece::statbarx2).fill, 0.0);
    EXPECT_EQ(shown.view().text(piece::statscorex3), std::to_string(slow));
    EXPECT_DOUBLE_EQ(shown.view().get(piece::statbarx3).fill, static_cast<double>(slow) / perfect);
}

}  // namespace
}  // namespace globequiz
