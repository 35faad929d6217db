#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frontend/scene.h"
#include "shell/countdown_timer.h"
#include "shell/view.h"

namespace globequiz::frontend {

// The looks that answer a player at once, laid over the composed scene on host time: a
// control under the mouse brightens and one held down darkens and sinks; the game clock
// turns to its warning colour in its last ten seconds; the score counts up to a new value;
// and the question fades out at the very end of the answer pause, so the next one comes in
// on a cleared board. None of it changes what the engine does or when.
class Feedback {
  public:
    // The score counts up over this long after a right answer, well inside the pause.
    static constexpr Millis kCountUpMillis = 600;
    // The question fades out over the last this-long of the answer pause.
    static constexpr Millis kTransitionMillis = 160;
    // The game clock shows its warning colour from this many seconds left.
    static constexpr int kWarningSeconds = 10;

    // Notes the score on show at host time `now` (call after every engine step).
    void observe(Screen screen, const View& view, Millis now);
    // An answer was assessed at `now`: the answer pause has begun.
    void pause_started(Millis now) { pause_started_ = now; }
    // A question is on show: any change between questions is over.
    void question_started() { pause_started_.reset(); }

    // What the pointers do now.
    struct Pointers {
        std::string hovered;               // control under the mouse, empty for none
        std::vector<std::string> pressed;  // controls held down
    };
    // Lays the looks over `items`, the composed scene of `screen` at `now`.
    void apply(std::vector<DrawItem>& items, Screen screen, const Pointers& pointers,
               Millis now) const;
    // Milliseconds from `now` until a look next changes; empty when none is under way.
    std::optional<Millis> next_due(Millis now) const;

  private:
    struct CountUp {
        int from = 0;
        int to = 0;
        Millis started = 0;
    };
    std::optional<int> score_;
    std::optional<CountUp> count_up_;
    std::optional<Millis> pause_started_;
};

// The game clock's text colour in its last ten seconds, and the hover and pressed looks of
// a control's picture, for the canvas.
inline constexpr layout::Colour kClockWarningColour{255, 239, 153, 255};
// Controls held down are drawn this far lower, in layout units.
inline constexpr double kPressedDrop = 2;

// Whether a piece belongs to the question on show: what fades between two questions.
bool part_of_question(std::string_view piece);

}  // namespace globequiz::frontend
