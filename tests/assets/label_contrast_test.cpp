// Labels on the button faces stay readable: every label colour the manifest gives for a
// button look keeps WCAG 2.x contrast with every face pixel of the look's text box, in the
// 1x and the 2x picture.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "frontend/feedback.h"
#include "platform/png_image.h"
#include "support/contrast.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace globequiz::testing;

const fs::path kPictures = fs::path(GLOBEQUIZ_ASSETS_DIR) / "pictures";

// Button labels are held to the body text bound whatever their size, since a long answer is
// shrunk to fit its button.
constexpr double kBodyText = kBodyTextContrast;

json manifest() {
    std::ifstream in(kPictures / "manifest.json");
    EXPECT_TRUE(in.good());
    return json::parse(in, nullptr, /*allow_exceptions=*/false);
}

TEST(LabelContrast, TheRatioFollowsWcag) {
    struct Case {
        const char* a;
        const char* b;
        double ratio;
    };
    // Published reference values: black on white is the maximum, #777777 just misses 4.5:1,
    // #767676 is the lightest grey that passes on white.
    for (const Case& c : {Case{"#000000", "#ffffff", 21.0}, Case{"#777777", "#ffffff", 4.48},
                          Case{"#767676", "#ffffff", 4.54}, Case{"#ffffff", "#ffffff", 1.0}}) {
        EXPECT_NEAR(contrast(parse_hex(c.a), parse_hex(c.b)), c.ratio, 0.01) << c.a << " " << c.b;
    }
}

// The lowest contrast of `label` over the opaque pixels of `box` (layout units) in `picture`
// drawn at `scale`; the box must hold face pixels only.
double worst_contrast(const globequiz::RgbaImage& picture, int scale, const json& box, Rgb label,
                      int& pixels) {
    double worst = 21.0;
    const int x0 = box["x"].get<int>() * scale;
    const int y0 = box["y"].get<int>() * scale;
    const int x1 = x0 + box["width"].get<int>() * scale;
    const int y1 = y0 + box["height"].get<int>() * scale;
    EXPECT_LE(x1, picture.width);
    EXPECT_LE(y1, picture.height);
    pixels = 0;
    for (int y = y0; y < std::min(y1, picture.height); ++y) {
        for (int x = x0; x < std::min(x1, picture.width); ++x) {
            const auto p = picture.at(x, y);
            EXPECT_EQ(p.a, 255) << "text box pixel (" << x << ", " << y << ") is not on the face";
            worst = std::min(worst, contrast(label, {p.r, p.g, p.b}));
            ++pixels;
        }
    }
    return worst;
}

TEST(LabelContrast, EveryLabelColourReadsOnEveryPixelOfItsFace) {
    const json m = manifest();
    ASSERT_TRUE(m.is_object());
    for (const char* set_name : {"buttons", "menubuttons"}) {
        const json& set = m["sets"][set_name];
        ASSERT_TRUE(set.contains("label_colours")) << set_name;
        ASSERT_TRUE(set.contains("text_box")) << set_name;
        EXPECT_GE(set["label_min_contrast"].get<double>(), kBodyText) << set_name;
        const json& labels = set["label_colours"];
        ASSERT_EQ(static_cast<int>(labels.size()), set["to"].get<int>()) << set_name;
        for (int look = 1; look <= set["to"].get<int>(); ++look) {
            const Rgb label = parse_hex(labels[look - 1].get<std::string>());
            for (int scale : {1, 2}) {
                const std::string file = picture_file(set, look, scale);
                const auto picture = globequiz::read_png(kPictures / file);
                ASSERT_TRUE(picture.has_value()) << file;
                int pixels = 0;
                const double worst =
                    worst_contrast(*picture, scale, set["text_box"], label, pixels);
                EXPECT_GT(pixels, 0) << file;
                EXPECT_GE(worst, kBodyText)
                    << set_name << " look " << look << " (" << set["looks"][look - 1] << ", "
                    << file << "): label " << labels[look - 1] << " reaches only " << worst << ":1";
            }
        }
    }
}

// The game clock turns to its warning colour in its last ten seconds: it reads on every
// pixel under its digits (the text box less its rounded corners, where the display's white
// rim shows: at most three digits, centred, never reach them).
TEST(LabelContrast, TheGameClocksWarningColourReadsOnEveryPixelOfTheClockDisplay) {
    const json m = manifest();
    ASSERT_TRUE(m.is_object());
    const json& set = m["sets"]["TimerMovXB"];
    ASSERT_TRUE(set.contains("text_box"));
    json digits = set["text_box"];
    digits["x"] = digits["x"].get<int>() + 8;
    digits["width"] = digits["width"].get<int>() - 16;
    digits["y"] = digits["y"].get<int>() + 4;
    digits["height"] = digits["height"].get<int>() - 8;
    const globequiz::layout::Colour c = globequiz::frontend::kClockWarningColour;
    for (int scale : {1, 2}) {
        std::string file = set["files"]["1"].get<std::string>();
        if (scale == 2)
            file.insert(file.size() - 4, "@2x");
        const auto picture = globequiz::read_png(kPictures / file);
        ASSERT_TRUE(picture.has_value()) << file;
        // The display is a little translucent: each pixel as drawn over every background
        // picture where the game screen places the display (12, 12).
        const json& backdrops = m["sets"]["backgroundx"];
        double worst = 21.0;
        int pixels = 0;
        for (int b = backdrops["from"].get<int>(); b <= backdrops["to"].get<int>(); ++b) {
            const auto backdrop =
                globequiz::read_png(kPictures / picture_file(backdrops, b, scale));
            ASSERT_TRUE(backdrop.has_value());
            for (int y = digits["y"].get<int>() * scale;
                 y < (digits["y"].get<int>() + digits["height"].get<int>()) * scale; ++y) {
                for (int x = digits["x"].get<int>() * scale;
                     x < (digits["x"].get<int>() + digits["width"].get<int>()) * scale; ++x) {
                    const auto p = picture->at(x, y);
                    const auto u = backdrop->at(12 * scale + x, 12 * scale + y);
                    const auto over = [&](int v, int under) {
                        return (v * p.a + under * (255 - p.a)) / 255;
                    };
                    worst =
                        std::min(worst, contrast({c.r, c.g, c.b},
                                                 {over(p.r, u.r), over(p.g, u.g), over(p.b, u.b)}));
                    ++pixels;
                }
            }
        }
        EXPECT_GT(pixels, 0) << file;
        EXPECT_GE(worst, kBodyText)
            << file << ": the warning colour reaches only " << worst << ":1";
    }
}

}  // namespace
