#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/key_value_store.h"
#include "shell/app_state.h"
#include "shell/controls.h"
#include "shell/countdown_timer.h"
#include "shell/random.h"
#include "shell/screen_sequence.h"
#include "shell/view.h"

namespace globequiz {

// Display ticks per second of the screen sequence. The answer pause lasts 76 ticks and
// the splash animation 165, about three and under seven seconds at this rate.
inline constexpr int kTicksPerSecond = 25;
inline constexpr Millis kTickMillis = 1000 / kTicksPerSecond;

// What the host lends the engine. Everything outside the engine comes in through here.
struct EngineServices {
    UniformSource& random;
    KeyValueStore& store;
};

struct EngineOptions {
    // Off only in tests that put their own scripts at the question positions.
    bool question_generators = true;
};

// The whole game, driven by a host one event at a time: display ticks, the passing of
// time, touches on named controls and the foreground coming and going. Every event runs to
// its end, jumps included, before the next one. The host paints view() for the position
// shown().
class Engine {
public:
    explicit Engine(EngineServices services, EngineOptions options = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Starts the app: position 1 becomes current and its script runs. Once only.
    void launch();
    // One display tick; returns the position to show.
    int display_tick();
    // Host time moves on by `elapsed` milliseconds; due clock ticks are delivered in order.
    void advance_time(Millis elapsed);
    // A completed tap or a finger touching down on a named control. Returns whether a
    // handler was attached to take it.
    bool tap(std::string_view control);
    bool touch_down(std::string_view control);
    void lose_foreground();
    void regain_foreground();

    // The position whose layout is on screen.
    int shown() const { return sequence_.current(); }
    bool launched() const { return launched_; }

    AppState& state() { return state_; }
    const AppState& state() const { return state_; }
    View& view() { return view_; }
    const View& view() const { return view_; }
    Controls& controls() { return controls_; }
    const Controls& controls() const { return controls_; }
    ScreenSequence& sequence() { return sequence_; }
    const ScreenSequence& sequence() const { return sequence_; }
    TimerHub& timers() { return timers_; }
    KeyValueStore& store() { return services_.store; }
    const EngineOptions& options() const { return options_; }

    // Every random choice of the game.
    int randRange(int min, int max) { return globequiz::randRange(services_.random, min, max); }

    CountdownTimer& question_clock();
    CountdownTimer& game_clock();

    // The foreground handlers, registered at position 1.
    void on_foreground(std::function<void()> lose, std::function<void()> regain);

private:
    EngineServices services_;
    EngineOptions options_;
    AppState state_;
    ScreenSequence sequence_;
    TimerHub timers_;
    View view_;
    Controls controls_;
    std::function<void()> lose_foreground_;
    std::function<void()> regain_foreground_;
    bool launched_ = false;
};

}  // namespace globequiz
