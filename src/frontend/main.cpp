// globequiz: the game in a window.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <thread>

#include "frontend/app_options.h"
#include "frontend/frontend_assets.h"
#include "frontend/game_host.h"
#include "frontend/letterbox.h"
#include "frontend/screenshots.h"
#include "frontend/sdl_app.h"
#include "frontend/sdl_clipboard.h"
#include "frontend/sdl_sound.h"
#include "platform/asset_paths.h"
#include "platform/encrypted_file_store.h"
#include "platform/settings.h"
#include "shell/host_interface.h"
#include "shell/positions.h"

namespace fs = std::filesystem;
using namespace globequiz;
using namespace globequiz::frontend;

namespace {

// Exit status when no display can be opened, so that a start script can fall back to the
// terminal game.
constexpr int kNoDisplay = 3;

struct Libraries {
    ~Libraries() {
        IMG_Quit();
        TTF_Quit();
        SDL_Quit();
    }
};

// Connects to the display, when a window is wanted. Without one, or with only SDL's
// in-memory drivers, says why: nobody would see the window.
struct Display {
    bool up = false;
    std::string error;
};
Display connect_display(bool wanted) {
    Display display;
    display.up = wanted && SDL_Init(SDL_INIT_VIDEO) == 0;
    display.error = display.up ? "" : SDL_GetError();
    // Unless the in-memory drivers were asked for (as the tests ask for the dummy driver).
    if (const char* driver = display.up ? SDL_GetCurrentVideoDriver() : nullptr;
        driver && !std::getenv("SDL_VIDEODRIVER") &&
        (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) {
        display.up = false;
        display.error = "SDL found only its " + std::string(driver) + " video driver";
    }
    return display;
}

// The player's records store: the folder asked for, else the player's own, under the key
// the settings give. Null, with the problem told, when it cannot be opened.
std::unique_ptr<KeyValueStore> open_records(const AppOptions& options, const Settings& settings) {
    EncryptedFileStoreOptions store_options;
    store_options.folder = options.store.empty() ? default_data_folder().value_or(fs::path())
                                                 : fs::path(options.store);
    if (store_options.folder.empty()) {
        std::cerr << "globequiz: no folder for the records: set HOME or XDG_DATA_HOME, or give "
                     "--store DIR\n";
        return nullptr;
    }
    if (!settings.records_key.empty())
        store_options.hex_key = settings.records_key;
    auto opened = EncryptedFileStore::open(store_options);
    if (!opened.store)
        std::cerr << "globequiz: " << opened.error << '\n';
    return std::move(opened.store);
}

// The pictures of the screen the game opens on, and the window's icon, for a window of the
// size asked for, or of the phone's shape on a display of common size.
std::vector<fs::path> first_screen_pictures(const FrontendAssets& assets,
                                            const AppOptions& options) {
    layout::Orientation orientation = layout::Orientation::portrait;
    int scale = 1;
    if (options.width > 0 && options.height > 0) {
        orientation = layout::orientation_for(options.width, options.height);
        scale =
            Letterbox(options.width, options.height, layout::units_of(orientation)).picture_scale();
    }
    std::vector<fs::path> files =
        assets.resting_pictures(screen_at(pos::kStartup), orientation, scale);
    if (auto icon = assets.file({"appicon"}, 1, 1))
        files.push_back(std::move(*icon));
    return files;
}

// Plays in the window until the player closes it; the exit status.
int play_in_window(const FrontendAssets& assets, const std::filesystem::path& folder,
                   KeyValueStore& store, const AppOptions& options, const Settings& settings,
                   std::uint64_t seed, std::ostream* trace) {
    // The effects load with the other assets: a damaged one stops start-up by name. (Here,
    // not on the loading thread: SDL keeps an error text per thread, which a thread of
    // ours would leave behind.) A machine with no sound output plays the game silent.
    std::string error;
    std::optional<SdlSound::Effects> loaded_effects;
    std::unique_ptr<SdlSound> sound;
    if (!options.mute) {
        loaded_effects = SdlSound::load(folder, error);
        if (!loaded_effects) {
            std::cerr << "globequiz: " << error << '\n';
            return 1;
        }
    }
    SdlClipboard clipboard;
    GameHost host(assets, store,
                  GameHost::Config{seed,
                                   {settings.ad_application_id, settings.ad_interstitial_id},
                                   trace,
                                   nullptr,
                                   options.mute,
                                   nullptr,
                                   &clipboard});
    SdlApp::Options window;
    window.renderer = options.renderer;
    window.width = options.width;
    window.height = options.height;
    window.exit_after_frames = options.exit_after_frames;
    // Starting the sound output takes as long as opening the window: the first frame is
    // shown first.
    window.after_first_frame = [&] {
        if (options.report_first_frame) {
            // Wall-clock time, so that a benchmark can count from before the process began.
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            std::cout << "first frame presented at "
                      << std::chrono::duration_cast<std::chrono::microseconds>(now).count() << " us"
                      << std::endl;
        }
        if (!loaded_effects)
            return;
        sound = SdlSound::open(std::move(*loaded_effects), error);
        loaded_effects.reset();
        if (sound)
            host.set_sound(sound.get());
        else
            std::cerr << "globequiz: " << error << '\n';
    };
    auto app = SdlApp::open(host, assets, window, error);
    if (!app) {
        std::cerr << "globequiz: " << error << '\n';
        return kNoDisplay;
    }
    host.start(app->now());
    run_main_loop(*app);
    host.set_sound(nullptr);
    if (trace && !trace->flush()) {
        std::cerr << "globequiz: cannot write the trace file " << options.trace << '\n';
        return 1;
    }
    if (!app->fault().empty()) {
        std::cerr << "globequiz: " << app->fault() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    hand_back_freed_memory();
    skip_compose_table();
    auto parsed = parse_app_options(std::vector<std::string>(argv + 1, argv + argc));
    if (auto* message = std::get_if<std::string>(&parsed)) {
        std::cerr << "globequiz: " << *message << '\n';
        return 2;
    }
    const AppOptions options = std::get<AppOptions>(parsed);
    if (options.help) {
        std::cout << app_usage();
        return 0;
    }
    if (options.version) {
        std::cout << app_version();
        return 0;
    }

    const AssetsLocation found = find_assets({options.assets, running_executable()});
    if (found.folder.empty()) {
        std::cerr << "globequiz: " << found.error << '\n';
        return 1;
    }
    // Reading and checking the assets takes about as long as connecting to the display:
    // the two run side by side.
    std::string error;
    std::optional<FrontendAssets> assets;
    bool fonts_checked = false;
    std::thread loading([&] {
        assets = FrontendAssets::load(found.folder, error);
        if (!assets)
            return;
        // The display takes longer to connect than all of this: the pictures of the first
        // screen are decoded meanwhile, beside the fonts' check, at the scale the window is
        // likely to draw them at (a guess that misses costs nothing but this time).
        std::thread preparing;
        if (options.screenshots.empty())
            preparing =
                std::thread([&] { assets->prepare(first_screen_pictures(*assets, options)); });
        // The font library needs no display: its fonts are checked here too.
        if (TTF_Init() != 0)
            error = std::string("cannot start the font library: ") + TTF_GetError();
        else
            fonts_checked = check_fonts(*assets, error);
        if (preparing.joinable())
            preparing.join();
    });
    const Display display = connect_display(options.screenshots.empty());
    loading.join();
    Libraries libraries;
    if (!assets) {
        std::cerr << "globequiz: " << error << '\n';
        return 1;
    }
    if (!fonts_checked) {
        std::cerr << "globequiz: " << error << '\n';
        return 1;
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        std::cerr << "globequiz: cannot start the picture library: " << SDL_GetError() << '\n';
        return 1;
    }
    const std::uint64_t seed =
        options.seed.value_or(std::random_device{}() * 0x100000001ULL ^ std::random_device{}());

    if (!options.screenshots.empty()) {
        if (!take_screenshots(*assets, options.screenshots, options.seed.value_or(kScreenshotSeed),
                              error)) {
            std::cerr << "globequiz: " << error << '\n';
            return 1;
        }
        std::cout << "Screens drawn into " << options.screenshots << '\n';
        return 0;
    }

    const std::optional<Settings> settings = startup_settings("globequiz", std::cerr);
    if (!settings)
        return 1;
    const std::unique_ptr<KeyValueStore> store = open_records(options, *settings);
    if (!store)
        return 1;

    std::ofstream trace;
    if (!options.trace.empty()) {
        trace.open(options.trace);
        if (!trace) {
            std::cerr << "globequiz: cannot write the trace file " << options.trace << '\n';
            return 1;
        }
    }

    if (!display.up) {
        std::cerr << "globequiz: no display to open the game window on (" << display.error << ")\n";
        return kNoDisplay;
    }
    return play_in_window(*assets, found.folder, *store, options, *settings, seed,
                          trace.is_open() ? &trace : nullptr);
}
