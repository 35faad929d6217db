// Cost of building one question of each type from the shipped content: the median and the
// worst single question, as counters. The "capped" runs first ask every widely known city,
// so that the city kinds and the coordinate questions end their draws through the cap; the
// other runs start again from fresh asked lists every so often, as a new launch would, so
// that they measure questions as players meet them. Each question is timed in the thread's
// own CPU time, so that the worst case is the question's and not the scheduler's.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "questions/asked_lists.h"
#include "support/loaded_game.h"

namespace globequiz {
namespace {

void report(benchmark::State& state, std::vector<double>& micros) {
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["worst_us"] = micros.back();
}

double thread_seconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Questions of one type in one launch before the benchmark starts afresh.
constexpr int kQuestionsPerLaunch = 100;

void BM_Question(benchmark::State& state, int type, bool capped) {
    testing::LoadedGame game(static_cast<std::uint64_t>(type));
    if (!game.startup_error().empty()) {
        state.SkipWithError(game.startup_error().c_str());
        return;
    }
    if (capped) {
        AskedLists& lists = game.part<AskedLists>();
        const Catalogue& tables = game.catalogue();
        for (int r = 1; r <= tables.coordtotal; ++r) {
            if (tables.coordcitiesx[r] == "x") {
                lists.citieslatitudeasked.mark(r);
                lists.coordcountriesasked.mark(r);
                lists.coordcitiesasked.mark(r);
            }
        }
    }
    std::vector<double> micros;
    micros.reserve(1 << 16);
    int asked = 0;
    for (auto _ : state) {
        if (!capped && ++asked % kQuestionsPerLaunch == 0)
            create_asked_lists(game.part<AskedLists>(), game.catalogue());
        const double start = thread_seconds();
        game.ask(type);
        const double seconds = thread_seconds() - start;
        state.SetIterationTime(seconds);
        micros.push_back(seconds * 1e6);
    }
    report(state, micros);
}

const int kRegistered = [] {
    for (int type = 1; type <= 15; ++type) {
        benchmark::RegisterBenchmark(("BM_Question/type:" + std::to_string(type)).c_str(),
                                     BM_Question, type, false)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
    for (int type : {5, 7}) {
        benchmark::RegisterBenchmark(("BM_Question/capped/type:" + std::to_string(type)).c_str(),
                                     BM_Question, type, true)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
    return 0;
}();

}  // namespace
}  // namespace globequiz
