// Cost of building one question of each type from the shipped content: the median and the
// worst single question, as counters. The "capped" runs first ask every widely known city,
// so that the city kinds and the coordinate questions end their draws through the cap.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "support/loaded_game.h"

namespace globequiz {
namespace {

void report(benchmark::State& state, std::vector<double>& micros) {
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["worst_us"] = micros.back();
}

void BM_Question(benchmark::State& state, int type, bool capped) {
    testing::LoadedGame game(static_cast<std::uint64_t>(type));
    if (!game.startup_error().empty()) {
        state.SkipWithError(game.startup_error().c_str());
        return;
    }
    if (capped) {
        AppState& s = game.state();
        for (int r = 1; r <= s.coordtotal; ++r) {
            if (s.coordcitiesx[r] == "x") {
                s.citieslatitudeasked.mark(r);
                s.coordcountriesasked.mark(r);
                s.coordcitiesasked.mark(r);
            }
        }
    }
    std::vector<double> micros;
    micros.reserve(1 << 16);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        game.ask(type);
        const auto end = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(seconds);
        micros.push_back(seconds * 1e6);
    }
    report(state, micros);
}

const int kRegistered = [] {
    for (int type = 1; type <= 15; ++type) {
        benchmark::RegisterBenchmark(("BM_Question/type:" + std::to_string(type)).c_str(), BM_Question, type, false)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
    for (int type : {5, 7}) {
        benchmark::RegisterBenchmark(("BM_Question/capped/type:" + std::to_string(type)).c_str(), BM_Question, type,
                                     true)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
    return 0;
}();

}  // namespace
}  // namespace globequiz
