#pragma once

#include "layout/layout.h"

namespace globequiz::frontend {

// Where the layout (480 x 800 units in portrait, 800 x 480 in landscape) sits in a window's
// output: as large as fits, centred, with bars on the two sides or at top and bottom. All
// in output pixels.
class Letterbox {
  public:
    Letterbox() = default;
    // `output_width` x `output_height` pixels; a size below 1 counts as 1.
    Letterbox(int output_width, int output_height, layout::Units units = {});

    // Output pixels per layout unit (never 0).
    double scale() const { return scale_; }
    // The picture scale to load: 2 where the output has at least 1.5 pixels per unit.
    int picture_scale() const { return scale_ >= 1.5 ? 2 : 1; }
    int output_width() const { return width_; }
    int output_height() const { return height_; }
    const layout::Units& units() const { return units_; }
    // The share of the output the bars take, 0 to 1.
    double bar_share() const;

    // The layout rectangle in output pixels, rounded outward to whole pixels.
    struct PixelRect {
        int x = 0, y = 0, w = 0, h = 0;
    };
    PixelRect to_pixels(const layout::Rect& rect) const;
    // The area the layout covers.
    PixelRect viewport() const { return to_pixels({0, 0, units_.width, units_.height}); }

    // An output pixel to layout units; may lie outside the layout in the bars.
    struct Point {
        double x = 0, y = 0;
    };
    Point to_layout(double pixel_x, double pixel_y) const;
    // A finger position normalised 0-1 over the window to layout units.
    Point finger_to_layout(double fx, double fy) const {
        return to_layout(fx * width_, fy * height_);
    }

  private:
    layout::Units units_;
    int width_ = static_cast<int>(layout::kWidth);
    int height_ = static_cast<int>(layout::kHeight);
    double scale_ = 1;
    double left_ = 0;
    double top_ = 0;
};

}  // namespace globequiz::frontend
