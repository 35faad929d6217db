#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/trace_writer.h"
#include "frontend/animator.h"
#include "frontend/feedback.h"
#include "frontend/frontend_assets.h"
#include "frontend/input_router.h"
#include "frontend/review_list.h"
#include "frontend/scene.h"
#include "frontend/sound_cues.h"
#include "platform/application_exit.h"
#include "platform/calendar.h"
#include "platform/directory_content_source.h"
#include "platform/offline_advertising_client.h"
#include "shell/random.h"

namespace globequiz::frontend {

// Everything a window host does that is not drawing or reading the platform's events: it
// owns the engine and the services lent to it, lets host time pass, takes taps, keys and
// the foreground, tells what to paint and how long the host may sleep. Plain C++, so that
// the desktop window and the browser build share it.
class GameHost final : private EngineObserver, private ApplicationExit {
  public:
    struct Config {
        std::uint64_t seed = 1;
        GameSettings settings;
        // JSON Lines of what the engine shows, asks and assesses; null for none.
        std::ostream* trace = nullptr;
        // Where sound effects go; null for none.
        SoundOutput* sound = nullptr;
        // Silent whatever the sound switch says (the window's --mute).
        bool muted = false;
        // Today's date for the daily challenge; null for the device's local date.
        const Calendar* calendar = nullptr;
        // Where the game-over "Share" goes (the clipboard, a share sheet); null for no such
        // button.
        ShareTarget* share = nullptr;
    };

    GameHost(const FrontendAssets& assets, KeyValueStore& store, Config config);
    ~GameHost() override;
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // Launches the engine at host time `now` (milliseconds of a monotonic clock).
    void start(Millis now);
    // Lets host time run on to `now` (nothing before start). A host lets it run to the
    // moment of each input or foreground change before it hands that on, so that the time
    // before it is counted as it should be.
    void advance(Millis now);

    // Pointer and keys, in layout units; each returns whether it did something.
    void pointer_down(std::int64_t pointer, double x, double y);
    void pointer_up(std::int64_t pointer, double x, double y);
    void pointer_cancel(std::int64_t pointer) { router_.pointer_cancel(pointer); }
    // The mouse moved (no button need be down), or left the window.
    void pointer_move(double x, double y) { router_.pointer_move(x, y); }
    void pointer_left() { router_.pointer_left(); }
    bool key(Key key);
    // Turns the About credits to their next page (wrapping round) or the one before.
    void turn_page(int step);
    // A pointer held down moved (a drag): on the review screen it scrolls the list.
    void pointer_drag(std::int64_t pointer, double x, double y);
    // Scrolls the review list by lines (the arrow keys, the wheel: positive is further
    // down) or pages (Page Down, Page Up). False, changing nothing, on other screens.
    bool scroll_lines(double lines);
    bool scroll_pages(int pages);
    const ReviewList& review_list() const { return review_; }

    // The window was hidden, minimised or lost focus, or the app went to the background;
    // and back. Repeats of the same news change nothing.
    void lose_foreground();
    void regain_foreground();
    bool in_foreground() const { return foreground_; }

    // Holds the game's ticks while files its next ticks read are still coming (the browser
    // starts drawing before the content tables are in): the time that passes meanwhile is
    // not the game's, so its next tick comes a tick after it is let go, not all at once.
    void wait_for_files(bool on) { waiting_for_files_ = on; }

    // Holds the game while a picture it must show has not arrived: the clocks stop as when
    // the app is in the background, taps and keys are not taken and no text is shown (a
    // question is not read before its clock runs), until it is let go.
    void hold(bool on);
    bool held() const { return held_; }
    // Display ticks the game has taken since it started.
    std::int64_t ticks() const { return ticks_; }

    // The question on show gives way to another (Engine::replace_question()).
    bool replace_question();

    // What to paint at `now`.
    std::vector<DrawItem> scene(Millis now);
    // Milliseconds from `now` until something on screen may change without input; empty
    // when nothing will, so the host may sleep until the next event.
    std::optional<Millis> wait(Millis now) const;

    // Whether effects are played: the main menu's sound switch is on and the host is not
    // muted. Nothing plays while the app is in the background either way.
    bool sound_on() const;
    // Where effects go from now on (null: nowhere); a host may start its sound output late.
    void set_sound(SoundOutput* sound);

    // The close-app button was pressed.
    bool quit_requested() const { return quit_; }
    // A line of the trace could not be written (a full disk): the trace is lost, and a host
    // stops rather than go on without it.
    bool trace_failed() const { return config_.trace && !*config_.trace; }
    // What stopped the engine: a broken content table at start-up, or a question that the
    // tables left no way to build.
    const std::optional<std::string>& error() const { return engine_->error(); }

    Engine& engine() { return *engine_; }
    const InputRouter& input() const { return router_; }
    // The type of the question on show (0 before the first) and its right answer's slot.
    int question_type() const { return question_type_; }
    int correct_slot() const { return correct_slot_; }
    // Questions shown since launch.
    int questions_shown() const { return questions_; }
    const layout::ScreenLayout& screen_layout() const;
    // The window's output is `width` x `height` pixels (told at start and at every resize):
    // wider than tall, every screen is drawn and hit-tested in its landscape placement.
    // The engine is not told; the same pieces are only placed elsewhere.
    void set_shape(int width, int height);
    // The layouts drawn now, in the orientation the window's shape chose.
    const layout::Layouts& layouts() const { return layouts_; }
    // The units the screen on show is placed in (a screen with no landscape placement
    // keeps its portrait one in a wide window).
    layout::Units units() const { return layouts_.units(engine_->screen()); }

  private:
    void position_shown(int position) override;
    void overlay_shown(Overlay overlay) override;
    void question_shown(const QuestionEvent& question) override;
    void assessed(const AssessmentEvent& assessment) override;
    void game_over(const GameOverEvent& summary) override;
    void exit_application() override { quit_ = true; }
    void settle();
    // Tells the engine whether the app is in the foreground and not held.
    void tell_foreground();
    void cue(Effect effect, Millis delay = 0);
    // Plays what the input just did (a tap taken) and what the clock did (its last seconds).
    void cue_input(std::uint64_t taken_before);
    void cue_clock();

    const FrontendAssets& assets_;
    Config config_;
    TraceWriter trace_;
    Xoshiro256 random_;
    SystemCalendar system_calendar_;
    DirectoryContentSource content_;
    OfflineAdvertisingClient advertising_;
    std::unique_ptr<Engine> engine_;
    layout::Layouts layouts_;  // in the orientation drawn; the router reads it
    InputRouter router_;
    Animator animator_;
    Feedback feedback_;
    int clock_seconds_ = 0;  // the question clock's seconds when last seen running
    Millis now_ = 0;
    bool started_ = false;
    bool foreground_ = true;
    bool held_ = false;
    bool waiting_for_files_ = false;
    bool engine_foreground_ = true;
    bool quit_ = false;
    int question_type_ = 0;
    int correct_slot_ = 0;
    int questions_ = 0;
    int page_ = 0;  // of the About credits
    ReviewList review_;
    Screen settled_screen_ = Screen::loading;
    std::optional<std::int64_t> review_pointer_;  // the pointer dragging the review list
    int game_ = 0;
    std::int64_t ticks_ = 0;
};

}  // namespace globequiz::frontend
