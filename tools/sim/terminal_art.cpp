#include "terminal_art.h"

#include <algorithm>
#include <cmath>

namespace globequiz::sim {

RgbaImage canvas(int width, int height, Rgb colour) {
    RgbaImage out;
    out.width = std::max(0, width);
    out.height = std::max(0, height);
    out.rgba.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4);
    fill(out, 0, 0, out.width, out.height, colour);
    return out;
}

void fill(RgbaImage& canvas, int x, int y, int width, int height, Rgb colour) {
    for (int py = std::max(0, y); py < std::min(canvas.height, y + height); ++py) {
        for (int px = std::max(0, x); px < std::min(canvas.width, x + width); ++px)
            canvas.set(px, py, {colour.r, colour.g, colour.b, 255});
    }
}

void draw(RgbaImage& canvas, const RgbaImage& picture, double x, double y, double width,
          double height) {
    if (picture.width <= 0 || picture.height <= 0 || width <= 0 || height <= 0)
        return;
    const double sx = picture.width / width;
    const double sy = picture.height / height;
    const int first_x = std::max(0, static_cast<int>(std::floor(x)));
    const int last_x = std::min(canvas.width, static_cast<int>(std::ceil(x + width)));
    const int first_y = std::max(0, static_cast<int>(std::floor(y)));
    const int last_y = std::min(canvas.height, static_cast<int>(std::ceil(y + height)));
    for (int cy = first_y; cy < last_y; ++cy) {
        // The picture rows this canvas pixel covers, clipped to the picture.
        const double top = std::max(0.0, (cy - y) * sy);
        const double bottom = std::min<double>(picture.height, (cy + 1 - y) * sy);
        for (int cx = first_x; cx < last_x; ++cx) {
            const double left = std::max(0.0, (cx - x) * sx);
            const double right = std::min<double>(picture.width, (cx + 1 - x) * sx);
            if (right <= left || bottom <= top)
                continue;
            double r = 0, g = 0, b = 0, a = 0;
            for (int py = static_cast<int>(top); py < bottom; ++py) {
                const double wy = std::min<double>(py + 1, bottom) - std::max<double>(py, top);
                for (int px = static_cast<int>(left); px < right; ++px) {
                    const double wx = std::min<double>(px + 1, right) - std::max<double>(px, left);
                    const auto p = picture.at(px, py);
                    const double w = wx * wy * p.a / 255.0;
                    r += p.r * w;
                    g += p.g * w;
                    b += p.b * w;
                    a += w;
                }
            }
            // Coverage of the whole canvas pixel: a picture edge inside it lets the canvas
            // show through.
            const double area = 1.0 * sx * sy;
            const double cover = std::min(1.0, a / area);
            const auto under = canvas.at(cx, cy);
            auto mix = [&](double sum, int below) {
                const double over = a > 0 ? sum / a : 0;
                return static_cast<int>(std::lround(over * cover + below * (1 - cover)));
            };
            canvas.set(cx, cy, {mix(r, under.r), mix(g, under.g), mix(b, under.b), 255});
        }
    }
}

ColourDepth colour_depth_from(const char* colorterm) {
    const std::string value = colorterm ? colorterm : "";
    return value == "truecolor" || value == "24bit" ? ColourDepth::true_colour
                                                    : ColourDepth::palette256;
}

int palette_index(Rgb c) {
    // The cube's six levels per channel, and the grey ramp's 24 levels.
    constexpr int kLevels[6] = {0, 95, 135, 175, 215, 255};
    auto nearest_level = [&](int v) {
        int best = 0;
        for (int i = 1; i < 6; ++i) {
            if (std::abs(kLevels[i] - v) < std::abs(kLevels[best] - v))
                best = i;
        }
        return best;
    };
    auto distance = [](Rgb a, Rgb b) {
        return (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b);
    };
    const int r = nearest_level(c.r), g = nearest_level(c.g), b = nearest_level(c.b);
    const int cube = 16 + 36 * r + 6 * g + b;
    const Rgb cube_colour{kLevels[r], kLevels[g], kLevels[b]};
    const int mean = (c.r + c.g + c.b) / 3;
    const int step = std::clamp((mean - 8 + 5) / 10, 0, 23);
    const int grey = 8 + 10 * step;
    return distance(c, Rgb{grey, grey, grey}) < distance(c, cube_colour) ? 232 + step : cube;
}

std::vector<std::string> half_blocks(const RgbaImage& canvas, const std::string& indent,
                                     ColourDepth depth) {
    std::vector<std::string> lines;
    auto colour = [depth](const char* layer, RgbaImage::Pixel p) {
        if (depth == ColourDepth::palette256) {
            return std::string("\x1b[") + layer + ";5;" +
                   std::to_string(palette_index(Rgb{p.r, p.g, p.b})) + "m";
        }
        return std::string("\x1b[") + layer + ";2;" + std::to_string(p.r) + ";" +
               std::to_string(p.g) + ";" + std::to_string(p.b) + "m";
    };
    for (int y = 0; y < canvas.height; y += 2) {
        std::string line = indent;
        for (int x = 0; x < canvas.width; ++x) {
            line += colour("38", canvas.at(x, y));
            if (y + 1 < canvas.height)
                line += colour("48", canvas.at(x, y + 1));
            line += "\u2580";
        }
        line += "\x1b[0m";
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace globequiz::sim
