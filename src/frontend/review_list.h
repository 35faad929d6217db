#pragma once

#include <optional>
#include <vector>

#include "engine/engine.h"
#include "frontend/scene.h"
#include "layout/layout.h"

namespace globequiz::frontend {

// The review screen's list: the game's questions one under another in the layout's list
// piece, scrolled by dragging (a quick drag flings it on), the wheel and the keys. Plain
// C++ with host time passed in, so that every host and the tests scroll it alike.
class ReviewList {
  public:
    // Height of one entry in layout units: its thumbnail and four lines of text.
    static constexpr double kEntryHeight = 128;
    // What a line key, a wheel notch and a page key move the list by.
    static constexpr double kLineStep = 48;

    // A new list, scrolled to its top, in the area of the layout's list piece.
    void show(std::vector<ReviewEntry> entries, const layout::Rect& area);
    const std::vector<ReviewEntry>& entries() const { return entries_; }
    const layout::Rect& area() const { return area_; }

    // How far the list is scrolled, 0 at the top, and how far it can be.
    double offset() const { return offset_; }
    double furthest() const;

    // A finger or the mouse pressed at height `y` inside the list, moved, and let go; a
    // release while the list moved fast flings it on, slowing to a stop.
    void press(double y, Millis now);
    void drag(double y, Millis now);
    void release(Millis now);
    bool dragging() const { return dragging_; }
    // Whether the press has moved the list (it is then no tap).
    bool dragged() const { return moved_ > kTapSlop; }

    // Scrolls by `units` (positive: further down the list), stopping a fling.
    void scroll_by(double units);
    void page(int pages) { scroll_by(pages * (area_.height - kEntryHeight / 2)); }

    // Runs a fling on to `now`.
    void advance(Millis now);
    // Whether a fling is under way (the host draws again while it runs).
    bool flinging() const { return velocity_ != 0; }

    // What to paint: the visible entries, each clipped to the list's area, in `style`;
    // each thumbnail drawn from the sets of the game screen's piece that showed it.
    std::vector<DrawItem> compose(const layout::TextStyle& style,
                                  const layout::ScreenLayout& game_screen) const;

  private:
    static constexpr double kTapSlop = 8;  // layout units a tap may wander
    void clamp();

    std::vector<ReviewEntry> entries_;
    layout::Rect area_;
    double offset_ = 0;
    double velocity_ = 0;  // units per millisecond, while flung
    bool dragging_ = false;
    double last_y_ = 0;
    double moved_ = 0;
    Millis last_move_ = 0;
    Millis last_step_ = 0;
};

}  // namespace globequiz::frontend
