#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "layout/layout.h"

namespace globequiz::frontend {

// Keys the game answers, whatever the platform calls them.
enum class Key {
    answer_a,  // 1 or A
    answer_b,  // 2 or B
    answer_c,  // 3 or C
    answer_d,  // 4 or D
    activate,  // Enter or Space
    next,      // Tab, Down, Right
    previous,  // Shift+Tab, Up, Left
    escape,
};

// Turns pointer presses and keys into the engine's taps and touch-downs, for every host.
// Points are in layout units. A tap is a press and a release on the same visible control;
// a control that takes a touch-down (the splash start) takes the press itself. Mouse and
// fingers share this path, each pointer by its own id, so a host must hand on each
// physical touch once.
class InputRouter {
  public:
    InputRouter(Engine& engine, const layout::Layouts& layouts)
        : engine_(engine), layouts_(layouts) {}

    void pointer_down(std::int64_t pointer, double x, double y);
    void pointer_up(std::int64_t pointer, double x, double y);
    // The pointer went away without a release (a touch cancelled, the window left).
    void pointer_cancel(std::int64_t pointer);
    void pointer_cancel_all() { pressed_.clear(); }

    // Returns whether the key did something.
    bool key(Key key);

    // The mouse moved to a point (a mouse only: a touch has no hover), or left the window.
    void pointer_move(double x, double y);
    void pointer_left() { hovered_.clear(); }

    // The control the keyboard focus is on; empty for none.
    const std::string& focus() const { return focus_; }
    // Takes the focus away, so that nothing is focused until the player moves it (each
    // question starts so: a ring left on the slot just answered would read as a hint).
    void drop_focus() { focus_.clear(); }
    // The control under the mouse, if it is one the engine would take; empty for none.
    std::string hovered() const;
    // The controls held down by a pointer now, if the engine would take them.
    std::vector<std::string> pressed() const;
    // Counts the taps and touch-downs the engine took, and names the last.
    std::uint64_t taken() const { return taken_; }
    const std::string& last_taken() const { return last_taken_; }
    // Call after anything that may have changed the screen: a new screen drops the focus
    // and the presses made on the old one; a dialog opening over the screen takes the focus
    // to its "Resume" and gives back the focus beneath when it closes.
    void sync();

    // The visible control under a point, top-most first; null for none.
    const layout::Piece* control_at(double x, double y) const;
    // The controls the keyboard can reach now, in reading order.
    std::vector<const layout::Piece*> focusable() const;

  private:
    bool activate(const layout::Piece& control);
    // Hands the engine a tap (or a touch-down) and counts it when taken.
    bool send(const std::string& control, bool touch_down);
    void move_focus(int step);

    Engine& engine_;
    const layout::Layouts& layouts_;
    std::map<std::int64_t, std::string> pressed_;
    std::string focus_;
    std::string hovered_;
    std::uint64_t taken_ = 0;
    std::string last_taken_;
    Screen screen_ = Screen::loading;
    Overlay overlay_ = Overlay::none;
    std::string focus_beneath_;  // the focus under the dialog on show
};

}  // namespace globequiz::frontend
