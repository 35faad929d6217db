#pragma once

#include <array>
#include <string_view>

#include "shell/countdown_timer.h"

namespace globequiz::frontend {

// The game's sound effects, each a file `sounds/<name>.wav` under the assets folder.
enum class Effect {
    tap,       // a control took a tap (answers excepted: their result has its own sound)
    right,     // a right answer
    wrong,     // a wrong answer
    time_out,  // a question's clock, or the game clock, ran out
    tick,      // each of the question clock's last five seconds
    game_over,
    medal,  // the game won a medal
};

inline constexpr std::array<Effect, 7> kEffects{Effect::tap,      Effect::right, Effect::wrong,
                                                Effect::time_out, Effect::tick,  Effect::game_over,
                                                Effect::medal};

// The file name of an effect under the assets folder's sounds/ ("right" for sounds/right.wav).
std::string_view effect_name(Effect effect);

// Where a host's effects go: the window's audio device, and in the browser its vibration
// too. Called on the host's own thread.
class SoundOutput {
  public:
    virtual ~SoundOutput() = default;
    // Starts an effect `delay` milliseconds from now, mixed over whatever plays.
    virtual void play(Effect effect, Millis delay = 0) = 0;
    // Stops every effect playing or waiting to start, and keeps the output silent until
    // let go (the game in the background).
    virtual void silence(bool on) = 0;
};

}  // namespace globequiz::frontend
