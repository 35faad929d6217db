#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "shell/controls.h"
#include "shell/countdown_timer.h"
#include "shell/host_interface.h"
#include "shell/random.h"
#include "shell/screen_sequence.h"
#include "shell/state_parts.h"
#include "shell/view.h"

namespace globequiz {

class CatalogueLoader;
struct Catalogue;
struct ShellState;

// The inside of the engine that every script and handler works on: the app state, the
// screen sequence, the timers, the view and the touch handlers, with the services the host
// lent. Hosts never see it; they drive the engine through Engine (engine/engine.h), which
// wires the scripts of every subsystem onto a Core.
class Core {
  public:
    explicit Core(EngineServices services, EngineOptions options = {});
    ~Core();
    Core(const Core&) = delete;
    Core& operator=(const Core&) = delete;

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

    // The shell's own state: lifecycle flags and the two clocks.
    ShellState& shell() { return *shell_; }
    const ShellState& shell() const { return *shell_; }
    // A subsystem's state, by its struct (play, questions, records, screens).
    template <typename T>
    T& part() {
        return parts_.get<T>();
    }
    template <typename T>
    const T& part() const {
        return parts_.get<T>();
    }
    StateParts& parts() { return parts_; }
    // The content tables: filled by the loading stages, read-only to every script.
    const Catalogue& catalogue() const { return *catalogue_; }
    // For the loading stages, and for tests that build their own tables before play.
    Catalogue& catalogue_to_fill() { return *catalogue_; }
    // The shell's state, every part and the tables back to their values at launch.
    void reset_state();
    View& view() { return view_; }
    const View& view() const { return view_; }
    Controls& controls() { return controls_; }
    const Controls& controls() const { return controls_; }
    ScreenSequence& sequence() { return sequence_; }
    const ScreenSequence& sequence() const { return sequence_; }
    TimerHub& timers() { return timers_; }
    KeyValueStore& store() { return services_.store; }
    AdvertisingClient* advertising() { return services_.advertising; }
    ApplicationExit* application_exit() { return services_.exit; }
    ContentSource* content() { return services_.content; }
    const Calendar* calendar() const { return services_.calendar; }
    ShareTarget* share_target() { return services_.share; }
    const GameSettings& settings() const { return services_.settings; }

    void set_observer(EngineObserver* observer) { observer_ = observer; }
    EngineObserver* observer() { return observer_; }

    // The problem that stopped start-up (a broken content table), if any. The sequence
    // holds at the loading stage that found it and the game does not start.
    const std::optional<std::string>& startup_error() const { return startup_error_; }
    void fail_startup(std::string message);

    // The problem that stopped the engine, if any: the start-up error, or a draw that the
    // content tables left no way out during play. A stopped engine does nothing more: the
    // sequence and both clocks hold, and no control takes a touch.
    const std::optional<std::string>& error() const {
        return startup_error_ ? startup_error_ : play_error_;
    }
    // Stops the engine during play with `message`; the first problem is the one kept.
    void fail(std::string message);

    // Runs a loading stage (1-5) of the content tables, when the host gave content. A
    // problem in the tables stops start-up with its message.
    void load_catalogue_stage(int stage);
    const EngineOptions& options() const { return options_; }

    // Every random choice of the game: from the host's source, or from the one a script put
    // in its place (the daily challenge draws from a source seeded with the date).
    int randRange(int min, int max) {
        return globequiz::randRange(random_ ? *random_ : services_.random, min, max);
    }
    // Draws from `source` until called again with nullptr; the caller keeps it alive.
    void use_random(UniformSource* source) { random_ = source; }

    CountdownTimer& question_clock();
    CountdownTimer& game_clock();

    // The foreground handlers, registered at position 1.
    void on_foreground(std::function<void()> lose, std::function<void()> regain);

  private:
    EngineServices services_;
    EngineOptions options_;
    // Behind pointers, so that a change to either rebuilds only the files that read it.
    std::unique_ptr<ShellState> shell_;
    StateParts parts_;
    std::unique_ptr<Catalogue> catalogue_;
    ScreenSequence sequence_;
    TimerHub timers_;
    View view_;
    Controls controls_;
    std::function<void()> lose_foreground_;
    std::function<void()> regain_foreground_;
    EngineObserver* observer_ = nullptr;
    UniformSource* random_ = nullptr;
    std::unique_ptr<CatalogueLoader> loader_;
    std::optional<std::string> startup_error_;
    std::optional<std::string> play_error_;
    bool launched_ = false;
};

}  // namespace globequiz
