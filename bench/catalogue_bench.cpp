// Cost of loading the whole catalogue, all five stages with every check, from an in-memory
// copy of the shipped content files (read from disk once, before timing).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "catalogue/catalogue_loader.h"
#include "catalogue/memory_content_source.h"

namespace globequiz {
namespace {

MemoryContentSource shipped_content() {
    MemoryContentSource content("assets/content");
    const std::filesystem::path folder = std::filesystem::path(GLOBEQUIZ_ASSETS_DIR) / "content";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() != ".tsv")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        content.set(entry.path().filename().string(), std::move(text).str());
    }
    return content;
}

void BM_LoadCatalogue(benchmark::State& state) {
    MemoryContentSource content = shipped_content();
    {
        Catalogue check;
        if (const auto problem = load_catalogue(content, check)) {
            state.SkipWithError(problem->text().c_str());
            return;
        }
    }
    for (auto _ : state) {
        Catalogue catalogue;
        benchmark::DoNotOptimize(load_catalogue(content, catalogue));
        benchmark::DoNotOptimize(catalogue.coordcities.data());
    }
}
BENCHMARK(BM_LoadCatalogue)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace globequiz
