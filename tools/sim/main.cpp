// globequiz-sim: the real engine, headless on virtual time or played in the terminal.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "bench.h"
#include "build_info.h"
#include "catalogue/catalogue_json.h"
#include "catalogue/catalogue_loader.h"
#include "frontend/frontend_assets.h"
#include "options.h"
#include "platform/asset_paths.h"
#include "platform/directory_content_source.h"
#include "platform/encrypted_file_store.h"
#include "platform/offline_advertising_client.h"
#include "platform/picture_files.h"
#include "platform/settings.h"
#include "platform/temporary_folder.h"
#include "records/records.h"
#include "session.h"
#include "terminal_play.h"

namespace fs = std::filesystem;
using namespace globequiz;

namespace {

int dump_catalogue(const fs::path& assets, const PictureFiles& pictures) {
    DirectoryContentSource content(assets / "content");
    Catalogue catalogue;
    ContentProvenance provenance;
    if (auto error = load_catalogue(content, catalogue, {}, &provenance, &pictures)) {
        std::cerr << error->text() << '\n';
        return 1;
    }
    std::cout << catalogue_to_json(catalogue, provenance) << '\n';
    return 0;
}

int bench(const fs::path& assets, const PictureFiles& pictures) {
    DirectoryContentSource content(assets / "content");
    const sim::BenchResult result = sim::run_bench(content, &pictures);
    if (!result.error.empty()) {
        std::cerr << "globequiz-sim: " << result.error << '\n';
        return 1;
    }
    std::printf("digest %s\n", sim::digest_text(result.digest).c_str());
    std::printf("%d games, %lld display ticks, %.3f s, %.1f games/s\n", result.games,
                static_cast<long long>(result.ticks), result.seconds,
                result.seconds > 0 ? result.games / result.seconds : 0.0);
    return 0;
}

// What a build script cuts the fonts down to: every character the assets can show.
int print_characters(const fs::path& assets) {
    std::string error;
    const auto loaded = frontend::FrontendAssets::load(
        assets, error, frontend::FrontendAssets::LoadOptions{.check_pictures = false});
    if (!loaded) {
        std::cerr << "globequiz-sim: " << error << '\n';
        return 1;
    }
    std::cout << frontend::utf8_text(loaded->characters()) << '\n';
    return 0;
}

int print_records(KeyValueStore& store) {
    for (std::string_view key : {records::kFirstRunMarker}) {
        auto bytes = store.fetch(key);
        std::cout << key << " = " << (bytes ? "\"" + *bytes + "\"" : "(none)") << '\n';
    }
    for (const auto& counter : records::kCounters) {
        auto bytes = store.fetch(counter.key);
        std::cout << counter.key << " = " << (bytes ? "\"" + *bytes + "\"" : "(none)") << '\n';
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    auto parsed = sim::parse_options(std::vector<std::string>(argv + 1, argv + argc));
    if (auto* message = std::get_if<std::string>(&parsed)) {
        std::cerr << "globequiz-sim: " << *message << '\n';
        return 2;
    }
    const sim::Options options = std::get<sim::Options>(parsed);
    if (options.help) {
        std::cout << sim::usage();
        return 0;
    }
    if (options.version) {
        std::cout << "globequiz-sim " << build_info::kVersion << '\n';
        return 0;
    }
    const AssetsLocation found = find_assets({options.assets, running_executable()});
    if (found.folder.empty()) {
        std::cerr << "globequiz-sim: " << found.error << '\n';
        return 1;
    }
    const fs::path& assets = found.folder;
    // The content's rows are checked against the pictures drawn for them, as the window does.
    std::string pictures_error;
    const auto pictures = PictureFiles::open(assets / "pictures", pictures_error);
    if (!pictures) {
        std::cerr << "globequiz-sim: " << pictures_error << '\n';
        return 1;
    }
    if (options.dump_catalogue)
        return dump_catalogue(assets, *pictures);
    if (options.bench)
        return bench(assets, *pictures);
    if (options.characters)
        return print_characters(assets);

    const std::optional<Settings> settings = startup_settings("globequiz-sim", std::cerr);
    if (!settings)
        return 1;

    // The records: the folder asked for; the player's own when playing; else a fresh one.
    TemporaryFolder temporary("globequiz-sim");
    fs::path folder = options.store;
    if (folder.empty() && options.play)
        folder = default_data_folder().value_or(fs::path());
    if (folder.empty())
        folder = temporary.path();
    if (folder.empty()) {
        std::cerr << "globequiz-sim: cannot make a temporary records folder: " << temporary.error()
                  << '\n';
        return 1;
    }
    EncryptedFileStoreOptions store_options;
    store_options.folder = folder;
    store_options.program = "globequiz-sim";
    if (!settings->records_key.empty())
        store_options.hex_key = settings->records_key;
    auto opened = EncryptedFileStore::open(store_options);
    if (!opened.store) {
        std::cerr << "globequiz-sim: " << opened.error << '\n';
        return 1;
    }
    KeyValueStore& store = *opened.store;
    if (options.print_records)
        return print_records(store);

    const std::uint64_t seed =
        options.seed.value_or(std::random_device{}() * 0x100000001ULL ^ std::random_device{}());
    DirectoryContentSource content(assets / "content");
    OfflineAdvertisingClient ads;
    GameSettings game_settings{settings->ad_application_id, settings->ad_interstitial_id};

    if (options.play)
        return sim::play_in_terminal(store, content, *pictures, ads, game_settings, seed, assets);

    std::ofstream trace_file;
    std::ostream* trace = nullptr;
    if (options.trace == "-") {
        trace = &std::cout;
    } else if (!options.trace.empty()) {
        trace_file.open(options.trace);
        if (!trace_file) {
            std::cerr << "globequiz-sim: cannot write the trace file " << options.trace << '\n';
            return 1;
        }
        trace = &trace_file;
    }
    sim::SessionConfig config{
        seed,        options.games,      options.player, options.accuracy, options.answer_after,
        options.off, options.background, trace,          game_settings};
    config.expert = options.expert;
    config.review = options.review;
    config.daily = options.daily;
    sim::Session session(config, store, content, &ads, &*pictures);
    const auto started = std::chrono::steady_clock::now();
    const sim::SessionResult result = session.run();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (trace && !trace->flush()) {
        std::cerr << "globequiz-sim: cannot write the trace "
                  << (options.trace == "-" ? std::string("to standard output")
                                           : "file " + options.trace)
                  << '\n';
        return 1;
    }
    if (!result.error.empty()) {
        std::cerr << "globequiz-sim: " << result.error << " (seed " << seed << ")\n";
        return 1;
    }
    if (options.daily) {
        std::cout << "Daily challenge " << date_text(*options.daily) << '\n';
        for (const std::string& line : result.daily_questions)
            std::cout << line << '\n';
        std::cout << "Shared:\n" << result.shared << '\n';
    }
    long long total = 0;
    for (const auto& game : result.games)
        total += game.totalscore;
    std::fprintf(
        stderr, "seed %llu: %zu games, %lld display ticks, mean score %.1f; %.3f s, %.0f games/s\n",
        static_cast<unsigned long long>(seed), result.games.size(),
        static_cast<long long>(result.ticks),
        result.games.empty() ? 0.0 : static_cast<double>(total) / result.games.size(), seconds,
        seconds > 0 ? result.games.size() / seconds : 0.0);
    return 0;
}
