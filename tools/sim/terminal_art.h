#pragma once

#include <string>
#include <vector>

#include "platform/png_image.h"

namespace globequiz::sim {

// Pictures for a terminal: drawn on a small canvas of "cell pixels", then printed with the
// upper-half block so that one text line carries two pixel rows in 24-bit colour.

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// An opaque canvas of `width` x `height` pixels filled with `colour`.
RgbaImage canvas(int width, int height, Rgb colour);

// Draws `picture` scaled into the rectangle at (x, y) of `width` x `height` canvas pixels,
// each canvas pixel the area-weighted average of the picture pixels it covers, blended over
// what the canvas holds by their transparency. Parts outside the canvas are cut off.
void draw(RgbaImage& canvas, const RgbaImage& picture, double x, double y, double width,
          double height);

// Fills a rectangle of the canvas with a colour, cut to the canvas.
void fill(RgbaImage& canvas, int x, int y, int width, int height, Rgb colour);

// How many colours the terminal can show: 24-bit colour, or the 256-colour palette that
// nearly every terminal knows.
enum class ColourDepth { true_colour, palette256 };

// The depth a terminal announces through COLORTERM ("truecolor" or "24bit"), else 256.
ColourDepth colour_depth_from(const char* colorterm);

// The nearest colour of the 256-colour palette: the 6 x 6 x 6 cube (16-231) or the grey
// ramp (232-255).
int palette_index(Rgb colour);

// The canvas as text lines, each `indent` then one character a pixel column; an odd last
// pixel row is paired with the terminal's own background.
std::vector<std::string> half_blocks(const RgbaImage& canvas, const std::string& indent,
                                     ColourDepth depth = ColourDepth::true_colour);

}  // namespace globequiz::sim
