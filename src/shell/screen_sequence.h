#pragma once

#include <array>
#include <functional>

namespace globequiz {

// The numbered screen sequence that drives every screen and every step of a game.
// Positions run from 1 to kLastPosition; each may carry one script, which runs every time
// its position becomes current, by advancing or by a jump.
class ScreenSequence {
  public:
    static constexpr int kFirstPosition = 1;
    static constexpr int kLastPosition = 145;

    enum class Mode { playing, stopped };
    using Script = std::function<void()>;

    // Attaches the one script of a position. A second script for the same position is a
    // programming mistake (each position is owned by one subsystem).
    void set_script(int position, Script script);

    // Makes `position` current in the given mode and runs its script. The script may jump
    // again; whatever it does prevails over the mode set here.
    void play_from(int position);
    void stop_at(int position);
    // Holds at the current position.
    void stop();

    // One display tick: while playing, advance by one and run that position's script.
    // Returns the position to show, the one current after all scripts of the tick ended.
    int tick();

    // Starts the sequence at a position, playing, and runs its script (launch).
    void start(int position);

    int current() const { return current_; }
    Mode mode() const { return mode_; }
    bool playing() const { return mode_ == Mode::playing; }

  private:
    void enter(int position, Mode mode);

    std::array<Script, kLastPosition + 1> scripts_{};
    int current_ = kFirstPosition;
    Mode mode_ = Mode::stopped;
};

}  // namespace globequiz
