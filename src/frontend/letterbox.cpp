/*
 * Fits the layout into a window's pixels at one uniform scale and converts between the two. The
 * constructor settles scale and margins once; to_pixels and to_layout apply the same values in
 * opposite directions, so a press lands on what was drawn there.
 */
#include "frontend/letterbox.h"

#include <algorithm>
#include <cmath>

namespace globequiz::frontend {

Letterbox::Letterbox(int output_width, int output_height, layout::Units units)
    : units_(units), width_(std::max(1, output_width)), height_(std::max(1, output_height)) {
    // The tighter axis decides: 1000 x 800 pixels for 480 x 800 units gives min(2.08, 1) = 1, then
    // margins of 260 at the left and 0 at the top.
    scale_ = std::min(width_ / units_.width, height_ / units_.height);
    // A 1 x 1 window still draws: the layout shrinks to a speck rather than to nothing.
    scale_ = std::max(scale_, 1e-3);
    left_ = (width_ - units_.width * scale_) / 2;
    top_ = (height_ - units_.height * scale_) / 2;
}

double Letterbox::bar_share() const {
    const double covered = std::min(1.0, units_.width * scale_ / width_) *
                           std::min(1.0, units_.height * scale_ / height_);
    return 1 - covered;
}

Letterbox::PixelRect Letterbox::to_pixels(const layout::Rect& r) const {
    const double x0 = std::floor(left_ + r.x * scale_);
    const double y0 = std::floor(top_ + r.y * scale_);
    const double x1 = std::ceil(left_ + (r.x + r.width) * scale_);
    const double y1 = std::ceil(top_ + (r.y + r.height) * scale_);
    return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
            static_cast<int>(y1 - y0)};
}

Letterbox::Point Letterbox::to_layout(double pixel_x, double pixel_y) const {
    return {(pixel_x - left_) / scale_, (pixel_y - top_) / scale_};
}

}  // namespace globequiz::frontend
