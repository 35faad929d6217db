#pragma once

#include <SDL.h>

#include <chrono>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frontend/app_options.h"
#include "frontend/game_host.h"
#include "frontend/letterbox.h"
#include "frontend/sdl_canvas.h"

namespace globequiz::frontend {

// Whether the software renderer should draw: where OpenGL itself would run in software
// (no graphics device, a virtual display, software GL asked for), it is the faster one.
bool software_rendering_preferred();

// The game window: one resizable window showing the 480 x 800 layout letterboxed at any
// size, taking mouse, touch and keys, and the window's and the app's lifecycle events.
// SDL's video subsystem, SDL_ttf and SDL_image must be initialised before it opens.
class SdlApp {
  public:
    struct Options {
        RendererChoice renderer = RendererChoice::automatic;
        int width = 0;  // window size in screen units; 0: as large as suits the display
        int height = 0;
        bool hidden = false;
        // Above 0: stop running after that many steps, each painted or not and at most a
        // display tick after the one before (the first paints the first frame).
        int exit_after_frames = 0;
        // The host's monotonic time in milliseconds; empty: the system's steady clock.
        // Tests run the window on virtual time through this.
        std::function<Millis()> clock;
        // Run once, right after the first frame is presented (unless that frame ends the run).
        std::function<void()> after_first_frame;
        // Above 0: the most picture pixels a frame decodes after its first picture, on every
        // screen but the game's, whose question waits for all of its pictures. The rest are
        // decoded in the frames that follow.
        long decode_budget = 0;
        // The platform's own picture decoder (see PictureDecoder), which must outlive the
        // app; null: the canvas decodes every picture itself.
        PictureDecoder* picture_decoder = nullptr;
        // Where what the window tells goes (a damaged picture left out); null: standard
        // error.
        std::ostream* log = nullptr;
    };

    // On failure, null with the reason in `error`.
    static std::unique_ptr<SdlApp> open(GameHost& host, const FrontendAssets& assets,
                                        const Options& options, std::string& error);
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    // Takes one event from the platform.
    void handle(const SDL_Event& event);
    // Lets host time run to now and paints when anything on screen changed. Returns the
    // milliseconds the host may sleep in its event wait before the next step, or -1 to
    // sleep until an event comes.
    int step();

    bool running() const { return running_; }
    // Why the window stopped on its own (a picture or font that would not load, broken
    // content); empty when it did not.
    const std::string& fault() const { return fault_; }

    // Milliseconds of the monotonic clock since the window opened.
    Millis now() const;

    SDL_Window* window() { return window_; }
    SDL_Renderer* renderer() { return renderer_; }
    const SdlCanvas& canvas() const { return *canvas_; }
    const Letterbox& letterbox() const { return box_; }
    const std::vector<DrawItem>& painted() const { return painted_; }
    int frames_presented() const { return frames_; }
    // Late pictures have arrived (FrontendAssets::pictures_arrived): paint them in.
    void pictures_arrived();
    bool software() const { return software_; }
    bool fullscreen() const;
    void toggle_fullscreen();

  private:
    SdlApp(GameHost& host, const FrontendAssets& assets) : host_(host), assets_(assets) {}
    void resize();
    void paint();
    void set_icon();
    Letterbox::Point window_to_layout(int x, int y) const;
    void key_down(const SDL_KeyboardEvent& key);

    GameHost& host_;
    const FrontendAssets& assets_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlCanvas> canvas_;
    Letterbox box_;
    std::chrono::steady_clock::time_point opened_ = std::chrono::steady_clock::now();
    std::vector<DrawItem> painted_;
    Screen painted_screen_ = Screen::loading;  // the screen of the latest paint
    bool dirty_ = true;
    bool running_ = true;
    bool software_ = false;
    int frames_ = 0;
    int exit_after_frames_ = 0;
    int steps_ = 0;
    std::function<Millis()> clock_;
    std::function<void()> after_first_frame_;
    long decode_budget_ = 0;
    PictureDecoder* picture_decoder_ = nullptr;
    std::ostream* log_ = nullptr;
    bool replace_question_ = false;
    // Questions replaced in a row for damaged pictures, at most this many.
    int replacements_ = 0;
    static constexpr int kMostReplacements = 10;
    std::string fault_;
};

// Asks the C library to hand freed memory back to the system at once: the window frees
// large pictures and text lines as screens change, which would otherwise stay counted
// against the game. Call first thing in main.
void hand_back_freed_memory();
// The game takes no typed text, so X's input method need not read the locale's table of
// composed characters (some 5,000 lines read a character at a time: 9 ms of start-up, and
// twice that once the process runs threads). A table the player named is kept. Call first
// thing in main, before any thread starts.
void skip_compose_table();
// Hands back at once the memory freed so far that the allocator still holds, in every
// thread's arena.
void release_freed_memory();

// The SDL main loop of the desktop window: steps the app and sleeps in the event wait for
// as long as it allows. The browser build puts its own frame callback in place of this.
void run_main_loop(SdlApp& app);

}  // namespace globequiz::frontend
