#include "frontend/sdl_app.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "names/piece_names.h"
#include "platform/log_line.h"

namespace globequiz::frontend {

namespace {

// Mouse events SDL makes up from touches carry this id; the touches themselves come as
// finger events, so each physical touch is taken once.
constexpr std::int64_t kMousePointer = -1;

bool env_set(const char* name) {
    const char* value = std::getenv(name);
    return value && *value && std::string_view(value) != "0";
}

}  // namespace

void hand_back_freed_memory() {
#if defined(__GLIBC__)
    // Blocks of 64 KB and more (pictures, text lines, their surfaces) are mapped apart and
    // unmapped when freed, and the heap's free top is trimmed from 256 KB; glibc would
    // otherwise raise its threshold to the largest block freed and keep such memory.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024);
#endif
}

void skip_compose_table() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    setenv("XCOMPOSEFILE", "/dev/null", 0);
#endif
}

void release_freed_memory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

bool software_rendering_preferred() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view name = driver ? driver : "";
    if (name == "dummy" || name == "offscreen")
        return true;
    if (env_set("LIBGL_ALWAYS_SOFTWARE"))
        return true;
#if defined(__linux__)
    // Without a graphics device, OpenGL would run in software; a virtual X display (Xvfb)
    // has no direct rendering either.
    std::error_code ignored;
    if (!std::filesystem::exists("/dev/dri", ignored))
        return true;
#endif
    return false;
}

std::unique_ptr<SdlApp> SdlApp::open(GameHost& host, const FrontendAssets& assets,
                                     const Options& options, std::string& error) {
    std::unique_ptr<SdlApp> app(new SdlApp(host, assets));
    app->software_ =
        options.renderer == RendererChoice::software ||
        (options.renderer == RendererChoice::automatic && software_rendering_preferred());
    if (app->software_)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Touches arrive as finger events; mouse events made up from them are ignored.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");

    int width = options.width;
    int height = options.height;
    if (width <= 0 || height <= 0) {
        // The phone's shape, as large as 90% of the display allows up to twice its size.
        width = static_cast<int>(layout::kWidth);
        height = static_cast<int>(layout::kHeight);
        SDL_Rect usable{};
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
            const double fit =
                std::min({usable.w * 0.9 / layout::kWidth, usable.h * 0.9 / layout::kHeight, 2.0});
            width = std::max(120, static_cast<int>(layout::kWidth * fit));
            height = std::max(200, static_cast<int>(layout::kHeight * fit));
        }
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    app->window_ = SDL_CreateWindow("Globe Quiz", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    width, height, flags);
    if (!app->window_) {
        error = std::string("cannot open the game window: ") + SDL_GetError();
        return nullptr;
    }
    if (!app->software_) {
        app->renderer_ = SDL_CreateRenderer(app->window_, -1, SDL_RENDERER_ACCELERATED);
        if (!app->renderer_)
            app->software_ = true;
    }
    if (app->software_)
        app->renderer_ = SDL_CreateRenderer(app->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!app->renderer_) {
        error = std::string("cannot draw in the game window: ") + SDL_GetError();
        return nullptr;
    }
    app->canvas_ = std::make_unique<SdlCanvas>(app->renderer_, assets);
    app->picture_decoder_ = options.picture_decoder;
    app->canvas_->set_picture_decoder(app->picture_decoder_);
    app->exit_after_frames_ = options.exit_after_frames;
    app->clock_ = options.clock;
    app->after_first_frame_ = options.after_first_frame;
    app->decode_budget_ = options.decode_budget;
    app->log_ = options.log;
    app->resize();
    return app;
}

void SdlApp::set_icon() {
    if (const auto icon = assets_.file({"appicon"}, 1, 1)) {
        std::string ignored;  // a window without its icon is still the game
        if (SDL_Surface* surface = load_picture(*icon, ignored, &assets_)) {
            SDL_SetWindowIcon(window_, surface);
            SDL_FreeSurface(surface);
        }
    }
}

SdlApp::~SdlApp() {
    canvas_.reset();
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (window_)
        SDL_DestroyWindow(window_);
}

Millis SdlApp::now() const {
    if (clock_)
        return clock_();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 opened_)
        .count();
}

void SdlApp::resize() {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    host_.set_shape(w, h);
    box_ = Letterbox(w, h, host_.units());
    dirty_ = true;
}

bool SdlApp::fullscreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlApp::toggle_fullscreen() {
    SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    resize();
}

Letterbox::Point SdlApp::window_to_layout(int x, int y) const {
    // Window coordinates are screen units; on a HiDPI output each holds several pixels.
    int ww = 0;
    int wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    const double sx = ww > 0 ? static_cast<double>(box_.output_width()) / ww : 1;
    const double sy = wh > 0 ? static_cast<double>(box_.output_height()) / wh : 1;
    return box_.to_layout(x * sx, y * sy);
}

void SdlApp::key_down(const SDL_KeyboardEvent& event) {
    const SDL_Keycode code = event.keysym.sym;
    const bool alt = (event.keysym.mod & KMOD_ALT) != 0;
    if (code == SDLK_F11 || (alt && (code == SDLK_RETURN || code == SDLK_KP_ENTER))) {
        if (!event.repeat)
            toggle_fullscreen();
        return;
    }
    std::optional<Key> key;
    switch (code) {
        case SDLK_1:
        case SDLK_KP_1:
        case SDLK_a:
            key = Key::answer_a;
            break;
        case SDLK_2:
        case SDLK_KP_2:
        case SDLK_b:
            key = Key::answer_b;
            break;
        case SDLK_3:
        case SDLK_KP_3:
        case SDLK_c:
            key = Key::answer_c;
            break;
        case SDLK_4:
        case SDLK_KP_4:
        case SDLK_d:
            key = Key::answer_d;
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_SPACE:
            key = Key::activate;
            break;
        case SDLK_TAB:
            key = (event.keysym.mod & KMOD_SHIFT) ? Key::previous : Key::next;
            break;
        // The arrows scroll the review list; elsewhere they move the focus.
        case SDLK_DOWN:
            if (host_.scroll_lines(1))
                return;
            key = Key::next;
            break;
        case SDLK_UP:
            if (host_.scroll_lines(-1))
                return;
            key = Key::previous;
            break;
        case SDLK_RIGHT:
            key = Key::next;
            break;
        case SDLK_LEFT:
            key = Key::previous;
            break;
        case SDLK_ESCAPE:
            key = Key::escape;
            break;
        case SDLK_PAGEDOWN:
            if (!host_.scroll_pages(1))
                host_.turn_page(1);
            return;
        case SDLK_PAGEUP:
            if (!host_.scroll_pages(-1))
                host_.turn_page(-1);
            return;
        default:
            break;
    }
    if (!key)
        return;
    // A key held down moves the focus on, but answers and presses once.
    if (event.repeat && *key != Key::next && *key != Key::previous)
        return;
    host_.key(*key);
}

void SdlApp::handle(const SDL_Event& event) {
    // The host time up to the event passes first, with the clocks as they are: a tap or a
    // key comes after the time before it, and a return to the foreground after the time
    // spent away, which the clocks, stopped, never count.
    host_.advance(now());
    switch (event.type) {
        case SDL_QUIT:
            running_ = false;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            host_.lose_foreground();
            break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            host_.regain_foreground();
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    host_.lose_foreground();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    host_.regain_foreground();
                    dirty_ = true;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    resize();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    dirty_ = true;
                    break;
                case SDL_WINDOWEVENT_LEAVE:
                    host_.pointer_cancel(kMousePointer);
                    host_.pointer_left();
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                break;
            const Letterbox::Point at = window_to_layout(event.button.x, event.button.y);
            if (event.type == SDL_MOUSEBUTTONDOWN)
                host_.pointer_down(kMousePointer, at.x, at.y);
            else
                host_.pointer_up(kMousePointer, at.x, at.y);
            break;
        }
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID)
                break;
            const Letterbox::Point at = window_to_layout(event.motion.x, event.motion.y);
            host_.pointer_move(at.x, at.y);
            if (event.motion.state & SDL_BUTTON_LMASK)
                host_.pointer_drag(kMousePointer, at.x, at.y);
            break;
        }
        case SDL_FINGERMOTION: {
            const Letterbox::Point at = box_.finger_to_layout(event.tfinger.x, event.tfinger.y);
            host_.pointer_drag(1 + static_cast<std::int64_t>(event.tfinger.fingerId), at.x, at.y);
            break;
        }
        case SDL_MOUSEWHEEL:
            // A notch away from the player (up) scrolls back up the list.
            host_.scroll_lines(-(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1) *
                               event.wheel.y);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP: {
            const Letterbox::Point at = box_.finger_to_layout(event.tfinger.x, event.tfinger.y);
            // Finger ids start at 0; the mouse keeps -1.
            const std::int64_t pointer = 1 + static_cast<std::int64_t>(event.tfinger.fingerId);
            if (event.type == SDL_FINGERDOWN)
                host_.pointer_down(pointer, at.x, at.y);
            else
                host_.pointer_up(pointer, at.x, at.y);
            break;
        }
        case SDL_KEYDOWN:
            key_down(event.key);
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // The textures went with the device: load them again.
            canvas_ = std::make_unique<SdlCanvas>(renderer_, assets_);
            canvas_->set_picture_decoder(picture_decoder_);
            dirty_ = true;
            break;
        default:
            break;
    }
}

void SdlApp::pictures_arrived() {
    canvas_->refresh();
    dirty_ = true;
}

void SdlApp::paint() {
    // A screen placed only in portrait, shown in a wide window, is letterboxed in its own
    // units.
    const layout::Units units = host_.units();
    if (units.width != box_.units().width) {
        box_ = Letterbox(box_.output_width(), box_.output_height(), units);
        dirty_ = true;
    }
    // The window's pixels may have gone (a resize, an exposure, new pictures): all of the
    // frame is painted again.
    if (dirty_)
        canvas_->refresh();
    canvas_->set_decode_budget(host_.engine().screen() == Screen::game ? 0 : decode_budget_);
    canvas_->paint(painted_, box_);
    SDL_RenderPresent(renderer_);
    ++frames_;
    // Pictures left out for the decoding budget are painted in the next frame.
    dirty_ = canvas_->deferred();
    if (const Screen screen = host_.engine().screen(); screen != painted_screen_) {
        painted_screen_ = screen;
        canvas_->drop_undrawn();
    }
}

int SdlApp::step() {
    const Millis t = now();
    host_.advance(t);
    if (host_.error()) {
        fault_ = *host_.error();
        running_ = false;
        return 0;
    }
    if (host_.quit_requested()) {
        running_ = false;
        return 0;
    }
    if (host_.trace_failed()) {
        fault_ = "the trace could not be written";
        running_ = false;
        return 0;
    }
    // Each pass paints what changed; a question replaced for a damaged picture is painted
    // in the same step, before any answer can be taken for it.
    for (;;) {
        std::vector<DrawItem> items = host_.scene(t);
        if (dirty_ || items != painted_) {
            painted_ = std::move(items);
            paint();
            if (!canvas_->fault().empty()) {
                fault_ = canvas_->fault();
                running_ = false;
                return 0;
            }
            if (frames_ == 1) {
                // The icon goes to the display after the first frame: sending it takes a
                // millisecond or two that the player would otherwise wait with no window.
                set_icon();
                // What start-up read and let go of (the decoded pictures not drawn, the
                // loading threads' working copies) goes back to the system.
                assets_.drop_prepared();
                release_freed_memory();
                if (running_ && after_first_frame_) {
                    after_first_frame_();
                    after_first_frame_ = nullptr;
                }
            }
            // A question is not asked without its picture: from the moment its clock runs,
            // the game waits for it.
            const Engine& engine = host_.engine();
            const bool asking = engine.screen() == Screen::game &&
                                (host_.held() || engine.question_clock().running);
            host_.hold(canvas_->waiting() && asking);
            const bool question = engine.takes(piece::ButtonA);
            for (const std::string& broken : canvas_->take_broken()) {
                log_line(log_,
                         "globequiz: " + broken + " (left out" +
                             (question ? "; a question showing it is replaced by another)" : ")"));
            }
            if (!question)
                replacements_ = 0;
            // A picture every question shows (a background) cannot be replaced away: after
            // a few tries the question is asked without it.
            else if (canvas_->painted_broken() && replacements_ < kMostReplacements)
                replace_question_ = true;
        }
        // Never a game lost for a damaged picture: its question gives way to another, once
        // the game takes answers again.
        if (!replace_question_ || host_.held() || !host_.in_foreground())
            break;
        replace_question_ = false;
        if (!host_.replace_question())
            break;
        ++replacements_;
        dirty_ = true;
    }
    std::optional<Millis> wait = host_.wait(t);
    if (dirty_)
        wait = std::min(wait.value_or(kTickMillis), kTickMillis);
    if (exit_after_frames_ > 0) {
        // Counted a display tick apart at the most, so that a still screen ends too.
        if (++steps_ >= exit_after_frames_)
            running_ = false;
        wait = std::min(wait.value_or(kTickMillis), kTickMillis);
    }
    return wait ? static_cast<int>(std::max<Millis>(1, *wait)) : -1;
}

}  // namespace globequiz::frontend
