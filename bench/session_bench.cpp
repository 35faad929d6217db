// Whole games headless, as globequiz-sim plays them, with the records kept in memory so
// that the figure is the engine's own (the file store adds a disk flush per write).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/directory_content_source.h"
#include "platform/key_value_store.h"
#include "platform/offline_advertising_client.h"
#include "session.h"

namespace globequiz {
namespace {

void BM_HeadlessGames(benchmark::State& state) {
    constexpr int kGames = 20;
    DirectoryContentSource content(std::string(GLOBEQUIZ_ASSETS_DIR) + "/content");
    OfflineAdvertisingClient ads;
    std::uint64_t seed = 1;
    std::int64_t games = 0;
    for (auto _ : state) {
        MemoryKeyValueStore store;
        sim::SessionConfig config;
        config.seed = seed++;
        config.games = kGames;
        config.player = static_cast<sim::PlayerKind>(state.range(0));
        config.accuracy = 0.7;
        sim::Session session(config, store, content, &ads);
        const sim::SessionResult result = session.run();
        if (!result.error.empty()) {
            state.SkipWithError(result.error.c_str());
            return;
        }
        games += static_cast<std::int64_t>(result.games.size());
    }
    state.counters["games/s"] =
        benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessGames)
    ->Arg(static_cast<int>(sim::PlayerKind::perfect))
    ->Arg(static_cast<int>(sim::PlayerKind::accuracy))
    ->Arg(static_cast<int>(sim::PlayerKind::idle))
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace globequiz
