// globequiz in a browser: the same window front end on a canvas. The page (page.js) has
// read the records folder in from IndexedDB and written the settings before this runs;
// from here the browser's frame callback drives the game, and nothing ever waits.
#include <SDL.h>
#include <SDL_ttf.h>
#include <emscripten.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "frontend/accessible_mirror.h"
#include "frontend/frontend_assets.h"
#include "frontend/game_host.h"
#include "frontend/sdl_app.h"
#include "frontend/sdl_sound.h"
#include "frontend/web/web_feel.h"
#include "frontend/web/web_page.h"
#include "frontend/web/web_pictures.h"
#include "layout/file_text.h"
#include "names/piece_names.h"
#include "platform/encrypted_file_store.h"
#include "platform/log_line.h"
#ifdef GLOBEQUIZ_WEB_TEST
#include "platform/png_image.h"
#endif
#include "platform/settings.h"
#include "platform/share_target.h"
#include "platform/synced_store.h"

namespace fs = std::filesystem;
using namespace globequiz;
using namespace globequiz::frontend;

namespace {

// The settings file beside the page, then the URL parameters over it. A problem is
// reported on the console and the rest still counts, as on the desktop.
GameSettings read_settings() {
    Settings settings;
    for (const std::string_view file : {web::kSettingsFile, web::kUrlSettingsFile}) {
        const auto text = layout::file_text(fs::path(file));
        if (!text)
            continue;
        const std::string_view source =
            file == web::kSettingsFile ? std::string_view("settings.json") : "URL parameters";
        const SettingsResult result = parse_settings_json(*text, source);
        for (const SettingsProblem& problem : result.problems)
            log_line(nullptr, problem.text());
        if (!result.settings.ad_application_id.empty())
            settings.ad_application_id = result.settings.ad_application_id;
        if (!result.settings.ad_interstitial_id.empty())
            settings.ad_interstitial_id = result.settings.ad_interstitial_id;
    }
    return {settings.ad_application_id, settings.ad_interstitial_id};
}

// The page's share sheet or clipboard.
struct WebShare final : ShareTarget {
    Result share(std::string_view text) override {
        switch (web::share(std::string(text))) {
            case 1:
                return Result::shared;
            case 2:
                return Result::copied;
            default:
                return Result::failed;
        }
    }
};

// Everything the game keeps for the page's life: the frame callback returns to the browser
// between frames, so nothing of this may live on a stack.
struct WebGame {
    std::optional<FrontendAssets> assets;
    std::unique_ptr<EncryptedFileStore> records;
    std::unique_ptr<SyncedStore> store;
#ifdef GLOBEQUIZ_WEB_TEST
    web::PageTraceBuffer trace_buffer;
    std::ostream trace{&trace_buffer};
#endif
    std::unique_ptr<SdlSound> sound;
    web::WebFeel feel;
    WebShare share;
    web::BrowserPictureDecoder decoder;      // outlives the app, whose canvas uses it
    std::optional<layout::Layouts> layouts;  // read in a frame of their own, then the assets'
    bool layouts_read = false;
    std::unique_ptr<GameHost> host;
    std::unique_ptr<SdlApp> app;
    bool game_started = false;  // the window is open and the game has begun
    bool tables_in = false;     // and its first tick, which reads the tables, may come
    bool first_frame_told = false;
    // -1 before the player's first touch, click or key; 0 in the frame that took it; 1
    // from the frame after, when the sound may open.
    int frames_since_input = -1;
    bool sound_tried = false;
    std::uint64_t mirrored_revision = ~std::uint64_t{0};
    std::string mirrored_focus;
    Screen mirrored_screen = Screen::loading;
    bool mirrored_held = false;
    bool mirrored_answering = false;
    std::optional<Mirror> mirror;
    std::array<bool, 2> pictures_asked{};  // by scale - 1
    std::vector<fs::path> wanted_told;
    bool held_told = false;
#ifdef GLOBEQUIZ_WEB_TEST
    int frames_told = 0;
#endif
};

WebGame* game = nullptr;
// The page has written the sound effects under the assets folder (they come after the
// files the first frame waits for, maybe before the game has started).
bool sounds_in = false;

void stop(const std::string& message) {
    log_line(nullptr, "globequiz: " + message);
    web::failed(message);
}

// Opens the sound once the player has first touched the game and the effects are in. A
// browser lets a page's audio play only after a touch, click or key, and creating its audio
// output took a tenth of a second here, on a desktop processor: done at start, it held the
// page while it loaded. It is done the frame after that first touch, whose own
// feedback is then on screen already. The effects come while the game runs: one that will
// not load (its file named) leaves the game silent, as a device with no audio does, rather
// than stopping it.
void open_sound(WebGame& g) {
    if (g.sound || g.sound_tried || g.frames_since_input < 1 || !sounds_in)
        return;
    g.sound_tried = true;
    std::string why;
    if (auto effects = SdlSound::load(fs::path(web::kAssetsFolder), why))
        g.sound = SdlSound::open(std::move(*effects), why);
    if (g.sound)
        g.feel.set_sound(g.sound.get());
    else
        log_line(nullptr, "globequiz: " + why);
}

// Sends the page the screen's mirror when anything it shows may have changed.
void update_mirror(WebGame& g) {
    const Engine& engine = g.host->engine();
    const std::string& focus = g.host->input().focus();
    // The answer buttons taking taps hide the result before, as on the canvas.
    const bool answering = engine.takes(piece::ButtonA);
    if (engine.view().revision() == g.mirrored_revision && focus == g.mirrored_focus &&
        engine.screen() == g.mirrored_screen && g.host->held() == g.mirrored_held &&
        answering == g.mirrored_answering && g.mirror && g.mirror->width == g.host->units().width)
        return;
    g.mirrored_revision = engine.view().revision();
    g.mirrored_focus = focus;
    g.mirrored_screen = engine.screen();
    g.mirrored_held = g.host->held();
    g.mirrored_answering = answering;
    // Held for its pictures, the screen shows nothing to read or press; the page's status
    // line says why.
    const std::vector<ReviewEntry> review =
        engine.screen() == Screen::review ? engine.review() : std::vector<ReviewEntry>{};
    Mirror mirror =
        g.mirrored_held
            ? Mirror{.screen = engine.screen(),
                     .heading = std::string(mirror_heading(engine.screen())),
                     .width = g.host->units().width,
                     .height = g.host->units().height}
            : mirror_of(g.host->layouts(), engine.screen(), engine.view(), focus,
                        g.assets->text_files(), answering, &g.assets->descriptions(), &review);
    if (g.mirror && *g.mirror == mirror)
        return;
    web::show_mirror(mirror_json(mirror));
    g.mirror = std::move(mirror);
}

// Most pictures come after start-up, those of the scale the canvas draws at first. A
// canvas that comes to want the larger scale (a window moved to a sharper screen) asks for
// it and draws from the one it has meanwhile; one that comes to want the smaller (a phone
// turned sideways) goes on scaling down the larger pictures it asked for, rather than
// downloading the same pictures again.
void ask_for_pictures(WebGame& g) {
    const int scale = g.app->letterbox().picture_scale();
    if (scale == 1 && g.pictures_asked[1])
        return;
    bool& asked = g.pictures_asked[static_cast<std::size_t>(scale - 1)];
    if (!asked) {
        asked = true;
        web::fetch_pictures(scale);
    }
}

// One frame of the browser's frame callback: the events that came, time, painting.
bool started(WebGame& g);

void frame(void*) {
    WebGame& g = *game;
    if (!started(g))
        return;
    web::frame_begun();
    // The game's ticks wait for the tables its loading ticks read; its first frame does not.
    if (!g.tables_in) {
        g.tables_in = web::tables_in();
        g.host->wait_for_files(!g.tables_in);
    }
    if (g.frames_since_input == 0) {
        g.frames_since_input = 1;
        open_sound(g);
    }
    SDL_Event event;
    while (g.app->running() && SDL_PollEvent(&event)) {
        if (g.frames_since_input < 0 && (event.type == SDL_FINGERDOWN ||
                                         event.type == SDL_MOUSEBUTTONDOWN ||
                                         event.type == SDL_KEYDOWN))
            g.frames_since_input = 0;
        g.app->handle(event);
    }
    if (g.app->running())
        g.app->step();
    if (!g.app->running()) {
        emscripten_cancel_main_loop();
        // A page cannot close its tab: the player closed the game, and the page says it may
        // be left now (the records are saved) and offers another game.
        if (g.app->fault().empty())
            web::closed();
        else
            stop(g.app->fault());
        return;
    }
#ifdef GLOBEQUIZ_WEB_TEST
    // For the tap benchmark: when each frame was presented, and whether it drew a control
    // held down.
    if (g.app->frames_presented() != g.frames_told) {
        g.frames_told = g.app->frames_presented();
        const auto& painted = g.app->painted();
        const bool pressed = std::any_of(painted.begin(), painted.end(), [](const DrawItem& item) {
            return item.tint == DrawItem::Tint::pressed;
        });
        EM_ASM(
            {
                const frames = (window.globequizFrames = window.globequizFrames || []);
                frames.push([ performance.now(), $0 ]);
                if (frames.length > 2000)
                    frames.splice(0, 1000);
            },
            pressed ? 1 : 0);
    }
#endif
    if (!g.first_frame_told && g.app->frames_presented() > 0) {
        g.first_frame_told = true;
        web::first_frame();
    }
    // Until its first tick the game shows the splash's background and tiles at their first
    // picture; the first loading stage then draws them at random. Asked for, those first
    // pictures would hold the ones the splash goes on to show. In the splash's animation
    // the tiles change 80 times in a few seconds: the packs of pictures each on show for a
    // moment would hold those of the screens that follow, the game's own controls first,
    // so the animation shows the pictures that are in. The pictures the game waits for are
    // told before the rest are asked for, so that their packs come first.
    if (g.host->ticks() > 0) {
        if (const auto& wanted = g.app->canvas().wanted();
            g.host->engine().screen() != Screen::splash_animation && wanted != g.wanted_told) {
            g.wanted_told = wanted;
            if (!wanted.empty())
                web::want_pictures(wanted);
        }
        ask_for_pictures(g);
    }
    if (g.host->held() != g.held_told) {
        g.held_told = g.host->held();
        web::show_status(g.held_told ? "Loading pictures…" : "");
    }
    update_mirror(g);
}

}  // namespace

// A screen reader's activation of a mirror button: a press and release at the middle of
// the control, through the same input path as a finger.
extern "C" EMSCRIPTEN_KEEPALIVE void globequiz_activate(const char* control) {
    if (!game || !game->host || !game->mirror)
        return;
    for (const MirrorControl& c : game->mirror->controls) {
        if (c.name != control)
            continue;
        constexpr std::int64_t kMirrorPointer = -2;
        const double x = c.rect.x + c.rect.width / 2;
        const double y = c.rect.y + c.rect.height / 2;
        game->host->pointer_down(kMirrorPointer, x, y);
        game->host->pointer_up(kMirrorPointer, x, y);
        return;
    }
}

// The page has written the sound effects under the assets folder.
extern "C" EMSCRIPTEN_KEEPALIVE void globequiz_sounds_arrived() {
    sounds_in = true;
    if (game)
        open_sound(*game);
}

// The page has written more pictures of `scale` under the assets folder; `complete` once
// they are all there.
extern "C" EMSCRIPTEN_KEEPALIVE void globequiz_pictures_arrived(int scale, int complete) {
    if (!game || !game->assets || !game->app)
        return;
    if (complete)
        game->assets->pictures_arrived(scale);
    game->app->pictures_arrived();
}

// The browser has decoded a picture the game asked it for: the next frame draws it.
extern "C" EMSCRIPTEN_KEEPALIVE void globequiz_picture_decoded() {
    if (game && game->app)
        game->app->pictures_arrived();
}

// The page going into the browser's back-forward cache or being left (pagehide) and coming
// back from it (pageshow): the app's background events, which the window takes as it takes
// them from a phone's system.
extern "C" EMSCRIPTEN_KEEPALIVE void globequiz_page_lifecycle(int foreground) {
    SDL_Event event{};
    event.type = foreground ? SDL_APP_DIDENTERFOREGROUND : SDL_APP_WILLENTERBACKGROUND;
    SDL_PushEvent(&event);
}

#ifdef GLOBEQUIZ_WEB_TEST
// For the browser tests: how the browser's decoding of the picture in `file` (decoded and
// not yet taken) compares with the game's own: the bytes of its pixels that differ, as
// drawn into a texture and read back, or -1 when it cannot be compared.
extern "C" EMSCRIPTEN_KEEPALIVE int globequiz_compare_decoders(const char* file) {
    if (!game || !game->app)
        return -1;
    const std::optional<RgbaImage> own = read_png(file);
    SDL_Renderer* renderer = game->app->renderer();
    bool opaque = false;
    SDL_Texture* decoded = own ? game->decoder.take(file, renderer, opaque) : nullptr;
    SDL_Texture* target = decoded
                              ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888,
                                                  SDL_TEXTUREACCESS_TARGET, own->width, own->height)
                              : nullptr;
    int differ = -1;
    if (target && SDL_SetRenderTarget(renderer, target) == 0) {
        SDL_SetTextureBlendMode(decoded, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(decoded, SDL_ScaleModeNearest);
        std::vector<unsigned char> read(own->rgba.size());
        if (SDL_RenderCopy(renderer, decoded, nullptr, nullptr) == 0 &&
            SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, read.data(),
                                 own->width * 4) == 0) {
            differ = 0;
            for (std::size_t i = 0; i < read.size(); ++i)
                differ += read[i] != own->rgba[i];
        }
        SDL_SetRenderTarget(renderer, nullptr);
    }
    if (target)
        SDL_DestroyTexture(target);
    if (decoded)
        SDL_DestroyTexture(decoded);
    game->app->pictures_arrived();
    return differ;
}

// For the browser tests: the pictures painted in the latest frame, as JSON
// [{piece, sets, index, rect}], so that a test can tell which picture it should see.
extern "C" EMSCRIPTEN_KEEPALIVE const char* globequiz_painted() {
    static std::string json;
    nlohmann::json out = nlohmann::json::array();
    if (game && game->app) {
        for (const DrawItem& item : game->app->painted()) {
            if (item.kind != DrawItem::Kind::picture)
                continue;
            out.push_back(
                {{"piece", item.piece},
                 {"sets", item.sets},
                 {"index", item.index},
                 {"rect", {item.rect.x, item.rect.y, item.rect.width, item.rect.height}}});
        }
    }
    json = out.dump();
    return json.c_str();
}

// For the browser tests: the seconds left on the question clock, with the running second's
// part gone taken off, so that a test can tell whether it moves.
extern "C" EMSCRIPTEN_KEEPALIVE double globequiz_question_clock() {
    if (!game || !game->host)
        return -1;
    const Engine::ClockReading clock = game->host->engine().question_clock();
    return clock.seconds - (clock.running ? clock.second_gone : 0.0);
}
#endif

namespace {

// The start, a step in each of the first frame callbacks rather than all in main: the
// browser paints and takes input between them, and no one task holds the page's main
// thread for the whole start (on a phone's slower processor that was half a second). A
// step that fails stops the game with its reason, as the desktop start does. Each returns
// whether the game goes on.
bool read_layouts(WebGame& g) {
    std::string error;
    g.layouts = FrontendAssets::read_layouts(fs::path(web::kAssetsFolder), error);
    if (!g.layouts) {
        stop(error);
        return false;
    }
    g.layouts_read = true;
    web::mark("layouts read");
    return true;
}

bool read_assets(WebGame& g) {
    std::string error;
    // The pictures were checked when the assets were packed; most arrive after start-up.
    // The tables are read by the game in the splash's loading ticks, after the first frame:
    // read here, they were half of this step.
    g.assets = FrontendAssets::load(
        fs::path(web::kAssetsFolder), error,
        FrontendAssets::LoadOptions{
            .check_pictures = false, .tables = false, .layouts = std::move(g.layouts)});
    if (!g.assets) {
        stop(error);
        return false;
    }
    g.assets->expect_late_pictures();
    web::mark("assets read");
    return true;
}

bool open_records(WebGame& g) {
    std::string error;
    // The pictures are read by the game's own PNG reader: SDL_image, whose start links in
    // all of libpng's writing and zlib's compression, is not started in the browser.
    if (TTF_Init() != 0) {
        stop(std::string("cannot start the font library: ") + SDL_GetError());
        return false;
    }
    if (!check_fonts(*g.assets, error)) {
        stop(error);
        return false;
    }
    web::mark("fonts checked");

    EncryptedFileStoreOptions store_options;
    store_options.folder = fs::path(web::kStoreFolder);
    auto opened = EncryptedFileStore::open(store_options);
    if (!opened.store) {
        stop(opened.error);
        return false;
    }
    g.records = std::move(opened.store);
    g.store = std::make_unique<SyncedStore>(*g.records, web::sync_records);
    // A first run made the key, and a damaged file was moved aside: both go to IndexedDB.
    web::sync_records();
    web::mark("records opened");
    return true;
}

bool open_window(WebGame& g) {
    std::string error;
    const std::uint64_t seed = std::random_device{}() * 0x100000001ULL ^ std::random_device{}();
    std::ostream* trace = nullptr;
#ifdef GLOBEQUIZ_WEB_TEST
    trace = &g.trace;
#endif
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        stop(std::string("cannot open the canvas: ") + SDL_GetError());
        return false;
    }
    // The renderer draws in two dimensions and never tests depth: a depth buffer the size
    // of a phone's screen would only be cleared by the browser after every frame it shows.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    GameHost::Config config{seed, read_settings(), trace, &g.feel};
    config.share = &g.share;
    g.host = std::make_unique<GameHost>(*g.assets, *g.store, config);
    // Sound starts after the player's first touch (open_sound); without it the phone still
    // vibrates.
    SdlApp::Options window;
    // Pictures come in packs of many while the splash shows: decoded all in the frame
    // after they came, one pack held a slowed processor for a fifth of a second. This is
    // a single tile of the splash a frame (672 x 504 at scale 2), or a few small pictures.
    window.decode_budget = 60'000;
    // Off the game's screen, the browser decodes the pictures: none of those frames holds
    // the page's thread for one.
    window.picture_decoder = &g.decoder;
    g.app = SdlApp::open(*g.host, *g.assets, window, error);
    if (!g.app) {
        stop(error);
        return false;
    }
    g.decoder.use(g.app->renderer());
    web::mark("window opened");
    return true;
}

// The game starts once the first screens' pictures are in, so that its first frame shows
// them: the window opened while they came. Its ticks wait for the tables that its loading
// ticks read, which come a moment later (frame, above).
void start_game(WebGame& g) {
    g.host->start(g.app->now());
    g.game_started = true;
}

// The start's next step, in order; true once the game runs. The first screens' pictures
// come while the assets are read and the window opens; the game waits for them.
bool started(WebGame& g) {
    if (g.game_started)
        return true;
    bool go_on = true;
    if (!g.layouts_read)
        go_on = read_layouts(g);
    else if (!g.assets)
        go_on = read_assets(g);
    else if (!g.store)
        go_on = open_records(g);
    else if (!g.app)
        go_on = open_window(g);
    else if (web::first_pictures_in()) {
        // Its first frame is painted in this one.
        start_game(g);
        return true;
    }
    if (!go_on)
        emscripten_cancel_main_loop();
    return false;
}

}  // namespace

int main() {
    game = new WebGame;
    web::mark("main");
    // The browser's frame callback; main returns to the browser here and never ends. The
    // first callbacks start the game a step at a time.
    emscripten_set_main_loop_arg(frame, nullptr, 0, 1);
    return 0;
}
