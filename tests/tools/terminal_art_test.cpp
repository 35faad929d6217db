// Pictures drawn for the terminal game: the scaling and blending, the half-block text, and
// that each question's canvas shows the right picture with the map marks where they belong.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <regex>

#include "catalogue/catalogue.h"
#include "names/piece_names.h"
#include "questions/question_state.h"
#include "screen_art.h"
#include "support/loaded_game.h"
#include "support/shipped_layout.h"
#include "terminal_art.h"

namespace globequiz {
namespace {

using sim::Rgb;

RgbaImage picture(int width, int height, std::initializer_list<RgbaImage::Pixel> pixels) {
    RgbaImage out;
    out.width = width;
    out.height = height;
    for (const auto& p : pixels) {
        for (int c : {p.r, p.g, p.b, p.a})
            out.rgba.push_back(static_cast<unsigned char>(c));
    }
    return out;
}

void expect_pixel(const RgbaImage& image, int x, int y, RgbaImage::Pixel expected) {
    const auto p = image.at(x, y);
    EXPECT_NEAR(p.r, expected.r, 1) << x << "," << y;
    EXPECT_NEAR(p.g, expected.g, 1) << x << "," << y;
    EXPECT_NEAR(p.b, expected.b, 1) << x << "," << y;
    EXPECT_EQ(p.a, 255);
}

TEST(TerminalArt, ScalingAveragesCoveredPixelsAndBlendsTransparencyOverTheCanvas) {
    // Red, blue, green and one fully transparent pixel, shrunk into one canvas pixel.
    const RgbaImage p =
        picture(2, 2, {{255, 0, 0, 255}, {0, 0, 255, 255}, {0, 255, 0, 255}, {9, 9, 9, 0}});
    RgbaImage one = sim::canvas(1, 1, Rgb{255, 255, 255});
    sim::draw(one, p, 0, 0, 1, 1);
    // Three quarters covered by the mean of the opaque pixels, a quarter white.
    expect_pixel(one, 0, 0, {85 * 3 / 4 + 64, 85 * 3 / 4 + 64, 85 * 3 / 4 + 64, 255});

    // Enlarged and offset by one: the canvas keeps its colour outside the picture, and a
    // picture running off the canvas is cut, not wrapped.
    RgbaImage big = sim::canvas(4, 4, Rgb{10, 20, 30});
    sim::draw(big, p, 1, 1, 4, 4);
    expect_pixel(big, 0, 0, {10, 20, 30, 255});
    expect_pixel(big, 1, 1, {255, 0, 0, 255});
    expect_pixel(big, 2, 2, {255, 0, 0, 255});
    expect_pixel(big, 3, 1, {0, 0, 255, 255});
    expect_pixel(big, 1, 3, {0, 255, 0, 255});
    expect_pixel(big, 3, 3, {10, 20, 30, 255});

    // Half a pixel in: the first canvas column is half picture, half canvas.
    RgbaImage half = sim::canvas(2, 1, Rgb{0, 0, 0});
    sim::draw(half, picture(1, 1, {{200, 100, 50, 255}}), 0.5, 0, 1.5, 1);
    expect_pixel(half, 0, 0, {100, 50, 25, 255});
    expect_pixel(half, 1, 0, {200, 100, 50, 255});
}

TEST(TerminalArt, HalfBlocksCarryTwoPixelRowsALine) {
    RgbaImage c = sim::canvas(2, 3, Rgb{1, 2, 3});
    sim::fill(c, 1, 0, 5, 1, Rgb{200, 0, 0});
    sim::fill(c, -3, 2, 1, 9, Rgb{255, 255, 255});  // wholly outside: nothing changes
    const auto lines = sim::half_blocks(c, "  ");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0],
              "  \x1b[38;2;1;2;3m\x1b[48;2;1;2;3m\u2580\x1b[38;2;200;0;0m\x1b[48;2;1;2;3m\u2580"
              "\x1b[0m");
    // The odd last row has no pixel row under it: the terminal's background shows there.
    EXPECT_EQ(lines[1], "  \x1b[38;2;1;2;3m\u2580\x1b[38;2;1;2;3m\u2580\x1b[0m");
}

TEST(TerminalArt, TerminalsWithoutTrueColourGetTheNearest256PaletteColour) {
    struct Case {
        Rgb colour;
        int index;
    };
    for (const Case& c : {Case{{255, 0, 0}, 196}, Case{{255, 255, 255}, 231}, Case{{0, 0, 0}, 16},
                          Case{{95, 135, 175}, 67}, Case{{128, 128, 128}, 244},
                          Case{{10, 10, 12}, 232}, Case{{0, 120, 0}, 28}}) {
        EXPECT_EQ(sim::palette_index(c.colour), c.index)
            << c.colour.r << "," << c.colour.g << "," << c.colour.b;
    }
    EXPECT_EQ(sim::colour_depth_from("truecolor"), sim::ColourDepth::true_colour);
    EXPECT_EQ(sim::colour_depth_from("24bit"), sim::ColourDepth::true_colour);
    EXPECT_EQ(sim::colour_depth_from(nullptr), sim::ColourDepth::palette256);
    EXPECT_EQ(sim::colour_depth_from("256"), sim::ColourDepth::palette256);
    RgbaImage c = sim::canvas(1, 2, Rgb{255, 255, 255});
    sim::fill(c, 0, 1, 1, 1, Rgb{255, 0, 0});
    EXPECT_EQ(sim::half_blocks(c, "", sim::ColourDepth::palette256),
              std::vector<std::string>{"\x1b[38;5;231m\x1b[48;5;196m\u2580\x1b[0m"});
}

class ScreenArtTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        art_ = sim::ScreenArt::open(std::string(GLOBEQUIZ_ASSETS_DIR) + "/pictures",
                                    testing::shipped_layouts(), error);
        ASSERT_TRUE(art_) << error;
        ASSERT_EQ(game_.startup_error(), "");
    }
    // Asks questions of `type` until one's correct answer is `answer`.
    void ask_until(int type, const std::string& answer) {
        for (int n = 0; n < 5000; ++n) {
            game_.ask(type);
            if (game_.part<QuestionState>().answers[game_.part<QuestionState>().answer] == answer)
                return;
        }
        FAIL() << "no question of type " << type << " about " << answer;
    }

    testing::LoadedGame game_{3};
    std::optional<sim::ScreenArt> art_;
};

TEST_F(ScreenArtTest, PictureQuestionsShowTheirPictureAndOthersNone) {
    for (int type = 1; type <= 15; ++type) {
        game_.ask(type);
        const bool olympic = type == 11 && game_.view().visible(piece::Olympics);
        const bool pictured =
            type <= 3 || type == 7 || type == 8 || type == 13 || type == 14 || olympic;
        const auto canvas = art_->draw_question(game_.view(), 20);
        ASSERT_EQ(canvas.has_value(), pictured) << "type " << type;
        if (!canvas)
            continue;
        EXPECT_LE(canvas->height, 20) << "type " << type;
        // Something is drawn: not every pixel is the card.
        int differ = 0;
        for (int y = 0; y < canvas->height; ++y) {
            for (int x = 0; x < canvas->width; ++x) {
                const auto p = canvas->at(x, y);
                differ += p.r != sim::ScreenArt::kCard.r || p.g != sim::ScreenArt::kCard.g ||
                                  p.b != sim::ScreenArt::kCard.b
                              ? 1
                              : 0;
            }
        }
        EXPECT_GT(differ, canvas->width * canvas->height / 10) << "type " << type;
    }
}

// A narrow terminal used to get the picture at the full height, wider than its lines.
TEST_F(ScreenArtTest, QuestionPicturesFitTheWidthAsWellAsTheHeight) {
    for (int type : {1, 3, 7, 8, 13}) {
        game_.ask(type);
        for (int columns : {200, 40, 30, 12}) {
            SCOPED_TRACE("type " + std::to_string(type) + ", " + std::to_string(columns));
            const auto canvas = art_->draw_question(game_.view(), 28, columns);
            ASSERT_TRUE(canvas);
            EXPECT_LE(canvas->width, columns);
            EXPECT_LE(canvas->height, 28);
            EXPECT_EQ(canvas->height % 2, 0);
            if (columns == 200 && type != 13) {  // the alliance badge is small at any size
                EXPECT_EQ(canvas->height, 28);   // the height binds when the width allows
            }
        }
    }
}

TEST_F(ScreenArtTest, AFlagQuestionShowsTheFlagOfTheCountryAsked) {
    ask_until(1, "Japan");
    const auto canvas = art_->draw_question(game_.view(), 24);
    ASSERT_TRUE(canvas);
    const auto centre = canvas->at(canvas->width / 2, canvas->height / 2);
    const auto corner = canvas->at(1, 1);
    EXPECT_GT(centre.r, 150);
    EXPECT_LT(centre.g, 80);
    EXPECT_GT(corner.r + corner.g + corner.b, 3 * 220);
}

TEST_F(ScreenArtTest, SplashTilesAndMenuBannersShowThePicturesTheViewNames) {
    View& v = game_.engine().view();
    const auto& names = game_.catalogue().flagname;
    const int japan =
        static_cast<int>(std::find(names.begin(), names.end(), "Japan") - names.begin());
    ASSERT_LT(japan, static_cast<int>(names.size()));
    v.set_picture(piece::splashy_splashmov3, japan);
    v.set_picture(piece::flagbanner7, japan);
    const RgbaImage splash = art_->draw_splash(v, 12);
    ASSERT_EQ(splash.height, 2 * 12 + 1);
    ASSERT_EQ(splash.width, 5 * 16 + 4);
    // Tile 3 is the third of the first row.
    const auto centre = splash.at(2 * 17 + 8, 6);
    EXPECT_GT(centre.r, 150);
    EXPECT_LT(centre.g, 80);
    const auto corner = splash.at(2 * 17 + 1, 1);
    EXPECT_GT(corner.r + corner.g + corner.b, 3 * 220);

    const RgbaImage banners = art_->draw_banners(v, 12);
    ASSERT_EQ(banners.width, 7 * 16 + 6);
    const auto last = banners.at(6 * 17 + 8, 6);
    EXPECT_GT(last.r, 150);
    EXPECT_LT(last.g, 80);
}

TEST_F(ScreenArtTest, TheMapDotSitsInTheHemispheresOfTheCityAsked) {
    struct Case {
        const char* city;
        bool north, east;
    };
    for (const Case& c : {Case{"London", true, false}, Case{"Tokyo", true, true},
                          Case{"Buenos Aires", false, false}, Case{"Sydney", false, true}}) {
        ask_until(7, c.city);
        const auto canvas = art_->draw_question(game_.view(), 28);
        ASSERT_TRUE(canvas) << c.city;
        // The dot is the only strongly red spot of the map.
        double x = 0, y = 0;
        int n = 0;
        for (int py = 0; py < canvas->height; ++py) {
            for (int px = 0; px < canvas->width; ++px) {
                const auto p = canvas->at(px, py);
                if (p.r > p.g + 90 && p.r > p.b + 90) {
                    x += px;
                    y += py;
                    ++n;
                }
            }
        }
        ASSERT_GT(n, 0) << c.city << ": no dot";
        // The equator and the prime meridian cross the middle of the map picture.
        EXPECT_EQ(y / n < canvas->height / 2.0, c.north) << c.city;
        EXPECT_EQ(x / n > canvas->width / 2.0, c.east) << c.city;
    }
}

}  // namespace
}  // namespace globequiz
