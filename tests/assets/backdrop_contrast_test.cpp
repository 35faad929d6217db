// Texts drawn straight on the background stay readable: on every screen, in portrait and in
// landscape, each text piece with no other picture under it keeps WCAG 2.x contrast with
// every pixel of every background picture inside its rectangle, in the 1x and the 2x picture.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "layout/layout.h"
#include "names/piece_names.h"
#include "platform/png_image.h"
#include "support/contrast.h"
#include "support/shipped_layout.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace globequiz;
using namespace globequiz::testing;

const fs::path kPictures = fs::path(GLOBEQUIZ_ASSETS_DIR) / "pictures";

bool overlap(const layout::Rect& a, const layout::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Large text by WCAG 2.x: 24 px regular or 18.66 px bold. A text may shrink to its style's
// smallest size, so that is the size that counts.
double bound_for(const layout::TextStyle& style) {
    const bool large = style.min_size >= (style.font == "bold" ? 18.66 : 24.0);
    return large ? kLargeTextContrast : kBodyTextContrast;
}

struct OnBackdrop {
    Screen screen;
    const layout::Piece* text;
    const layout::Piece* backdrop;
};

// The text pieces of every screen whose only piece beneath (earlier in drawing order, its
// rectangle overlapping) is the background.
std::vector<OnBackdrop> texts_on_backdrop(const layout::Layouts& layouts) {
    std::vector<OnBackdrop> found;
    for (Screen screen : kScreens) {
        const auto& pieces = layouts.screen(screen).pieces;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (!pieces[i].text)
                continue;
            const layout::Piece* backdrop = nullptr;
            bool other = false;
            for (std::size_t j = 0; j < i; ++j) {
                const layout::Piece& under = pieces[j];
                if (under.text || !overlap(under.rect, pieces[i].rect))
                    continue;
                if (under.name == piece::backgroundx)
                    backdrop = &under;
                else if (!under.picture_set.empty() || under.colour)
                    other = true;
            }
            if (backdrop && !other)
                found.push_back({screen, &pieces[i], backdrop});
        }
    }
    return found;
}

// The text colour as drawn over a pixel (a translucent colour blends with it).
Rgb over(const layout::Colour& c, const RgbaImage::Pixel& p) {
    auto mix = [&](int fg, int bg) { return (fg * c.a + bg * (255 - c.a) + 127) / 255; };
    return {mix(c.r, p.r), mix(c.g, p.g), mix(c.b, p.b)};
}

TEST(BackdropContrast, EveryTextOnTheBackgroundReadsOnEveryBackgroundPicture) {
    std::ifstream in(kPictures / "manifest.json");
    const json manifest = json::parse(in, nullptr, /*allow_exceptions=*/false);
    ASSERT_TRUE(manifest.is_object());
    for (layout::Orientation orientation : layout::kOrientations) {
        const layout::Layouts layouts = shipped_layouts().oriented(orientation);
        const std::vector<OnBackdrop> texts = texts_on_backdrop(layouts);
        // The titles, the how-to-play and about texts, the game-over summary, the medal
        // captions and the game's result line all lie on the background.
        ASSERT_GE(texts.size(), 20u);
        // Each orientation has its own background pictures.
        const std::string backdrop_set =
            layouts.piece(Screen::main_menu, piece::backgroundx)->picture_set;
        const json& set = manifest["sets"][backdrop_set];
        ASSERT_TRUE(set.is_object()) << backdrop_set;

        for (int index = set["from"].get<int>(); index <= set["to"].get<int>(); ++index) {
            for (int scale : {1, 2}) {
                const std::string file = picture_file(set, index, scale);
                const auto picture = read_png(kPictures / file);
                ASSERT_TRUE(picture.has_value()) << file;
                for (const OnBackdrop& t : texts) {
                    ASSERT_EQ(t.backdrop->picture_set, backdrop_set) << screen_name(t.screen);
                    const layout::Rect& b = t.backdrop->rect;
                    const layout::Rect& r = t.text->rect;
                    const double sx = picture->width / b.width;
                    const double sy = picture->height / b.height;
                    const int x0 = std::max(0, static_cast<int>((r.x - b.x) * sx));
                    const int y0 = std::max(0, static_cast<int>((r.y - b.y) * sy));
                    const int x1 =
                        std::min(picture->width, static_cast<int>((r.x + r.width - b.x) * sx));
                    const int y1 =
                        std::min(picture->height, static_cast<int>((r.y + r.height - b.y) * sy));
                    ASSERT_LT(x0, x1) << t.text->name;
                    ASSERT_LT(y0, y1) << t.text->name;
                    const layout::TextStyle& style = *t.text->text;
                    double worst = 21.0;
                    int wx = x0;
                    int wy = y0;
                    for (int y = y0; y < y1; ++y) {
                        for (int x = x0; x < x1; ++x) {
                            const auto p = picture->at(x, y);
                            const double c = contrast(over(style.colour, p), {p.r, p.g, p.b});
                            if (c < worst) {
                                worst = c;
                                wx = x;
                                wy = y;
                            }
                        }
                    }
                    EXPECT_GE(worst, bound_for(style))
                        << screen_name(t.screen) << " " << t.text->name << " on " << file
                        << ": reaches only " << worst << ":1 at pixel (" << wx << ", " << wy << ")";
                }
            }
        }
    }
}

}  // namespace

// Texts on a plain panel (a dialog's face) read on its colour, the panel being the top-most
// piece under them; a panel that lets what lies beneath show through could not promise it.
TEST(PanelContrast, EveryTextOnAPlainPanelReadsOnIt) {
    int checked = 0;
    for (Screen screen : kScreens) {
        const auto& pieces = shipped_layouts().screen(screen).pieces;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (!pieces[i].text)
                continue;
            const layout::Piece* top = nullptr;
            for (std::size_t j = 0; j < i; ++j) {
                if (!pieces[j].text && overlap(pieces[j].rect, pieces[i].rect))
                    top = &pieces[j];
            }
            if (!top || !top->colour || !top->picture_set.empty())
                continue;
            SCOPED_TRACE(std::string(screen_name(screen)) + " " + pieces[i].name + " on " +
                         top->name);
            EXPECT_EQ(top->colour->a, 255) << "the panel under a text is opaque";
            const layout::Colour& panel = *top->colour;
            const Rgb ground{panel.r, panel.g, panel.b};
            const RgbaImage::Pixel under{panel.r, panel.g, panel.b, 255};
            const layout::TextStyle& style = *pieces[i].text;
            EXPECT_GE(contrast(over(style.colour, under), ground), bound_for(style));
            ++checked;
        }
    }
    EXPECT_GT(checked, 0) << "the leave dialog's question lies on its panel";
}
