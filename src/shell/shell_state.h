#pragma once

#include "names/overlays.h"

namespace globequiz {

class CountdownTimer;

// Lifecycle flags and the two clocks.
struct ShellState {
    bool splash = false;       // the splash animation is running
    bool timerrun = false;     // a game is running
    bool endquestion = false;  // the answer pause is running
    bool gameend = false;      // the game clock ran out

    // Question clock (30 s a question) and game clock (120 s a game). The timers are
    // created at position 1 and owned by the engine's timer hub.
    CountdownTimer* fl_CountDownTimerInstance_3 = nullptr;
    CountdownTimer* fl_CountDownTimerInstance_4 = nullptr;
    int fl_SecondsToCountDown_3 = 30;
    int fl_SecondsToCountDown_4 = 120;
    // The clocks that were running when the foreground was lost: only these resume.
    bool question_clock_halted = false;
    bool game_clock_halted = false;

    // A dialog over the game holds it (hold_game in shell/shell_scripts.h): the sequence and
    // both clocks stand still, and the foreground coming and going changes nothing, until
    // it closes. What ran when it opened goes on when it closes.
    Overlay overlay = Overlay::none;
    bool held_sequence_playing = false;
    bool held_question_clock = false;
    bool held_game_clock = false;

    int iy = 0;  // passes through the loop of the answer pause
};

}  // namespace globequiz
