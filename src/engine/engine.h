#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "names/overlays.h"
#include "shell/host_interface.h"
#include "shell/view.h"

namespace globequiz {

class Core;

// The face every host drives: the terminal game, the window and the browser build. A host
// launches the engine, reports the time that passes through frame(), hands on taps and
// the foreground coming and going, and paints view() for screen(). It never sees the app
// state, the screen sequence or the timers.
class Engine {
  public:
    // Display ticks run at a fixed rate; a frame longer than this (a machine waking from
    // sleep, a stalled tab) counts as this long, so no burst of catch-up ticks runs.
    static constexpr Millis kLongestFrame = 500;
    // next_due() never asks a host to sleep longer than this, so a host that sleeps as
    // told stays well inside kLongestFrame even when it wakes late.
    static constexpr Millis kLongestWait = 250;

    explicit Engine(EngineServices services, EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Starts the app at its first position. Once only.
    void launch();

    // Lets `elapsed` milliseconds of host time pass (clamped to kLongestFrame) and runs the
    // display ticks that fall due, each letting one tick's time pass on the clocks first.
    // Returns the number of display ticks run.
    int frame(Millis elapsed);

    // Milliseconds from now until the engine next needs a frame: the next display tick
    // while the sequence plays, else the next clock tick while a clock runs (at most
    // kLongestWait). Empty when nothing happens until input, so a host may sleep in its
    // event wait.
    std::optional<Millis> next_due() const;

    // A completed tap, or a finger touching down, on a named control. Returns whether the
    // control took it. The clocks are first brought up to the host time of the last
    // frame(), the part of a display tick not yet run included, so that an answer given
    // before the next display tick still spends the time that passed before it.
    bool tap(std::string_view control);
    bool touch_down(std::string_view control);
    // Whether the control would take a tap (or a touch-down) now.
    bool takes(std::string_view control) const;
    bool takes_touch_down(std::string_view control) const;
    // Every control that would take a tap or a touch-down now, by name.
    std::vector<std::string> controls_taking() const;

    // Puts another question in place of the one on show, before it is answered: the one
    // question select chooses next, with a fresh question clock; the game clock keeps its
    // time. For a question a host cannot show (its picture is damaged). Returns false,
    // changing nothing, when no question waits for its answer.
    bool replace_question();

    // The time up to a loss is charged to the clocks as for a tap; the part of a display
    // tick that passed away from the app is not charged on the return. A host hands the
    // time spent away to frame() before it regains the foreground.
    void lose_foreground();
    void regain_foreground();

    Screen screen() const;
    // The dialog shown over screen(), if any ("Leave this game?" over the game): while it
    // shows, the screen beneath stands still and only the dialog's controls take touches.
    Overlay overlay() const;
    // The view counts every change to it (View::revision), so a host can skip painting an
    // unchanged screen.
    const View& view() const;

    // The question clock, for a visual countdown: whole seconds left, whether it runs, and
    // how far (0 to 1) its running second has gone.
    struct ClockReading {
        int seconds = 0;
        bool running = false;
        double second_gone = 0;
    };
    ClockReading question_clock() const;

    // The problem that stopped the engine, if any: a broken content table at start-up (the
    // sequence holds at the loading stage that found it), or a question that
    // the content tables left no way to build (a draw that found nothing within its
    // bound). A stopped engine holds its screen and takes no more touches; a host shows
    // the message and ends.
    const std::optional<std::string>& error() const;

    // The questions of the game under way or just ended, in order, as the review screen
    // lists them; kept until the next game starts.
    std::vector<ReviewEntry> review() const;

    void set_observer(EngineObserver* observer);

  private:
    friend Core& internals(Engine& engine);
    void run_tick();
    // Tells the observer when the position on show has changed since it last heard.
    void report_position();
    // Brings the clocks up to the host time of the backlog.
    void charge_backlog();

    std::unique_ptr<Core> core_;
    Millis backlog_ = 0;  // host time not yet run as a display tick
    Millis charged_ = 0;  // of it, what the clocks have been given already (or written off)
    int last_shown_ = 0;
    Overlay last_overlay_ = Overlay::none;
};

}  // namespace globequiz
