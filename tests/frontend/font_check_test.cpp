// A font that cannot draw every character the game shows stops start-up: a file cut short,
// damaged outlines, or a subset that lacks a character.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "frontend/frontend_assets.h"
#include "frontend/sdl_canvas.h"
#include "support/shipped_assets.h"

namespace globequiz::frontend {
namespace {

using globequiz::testing::shipped_assets;

class FontCheck : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0); }
    static void TearDownTestSuite() { TTF_Quit(); }

    static const std::string& regular() { return shipped_assets().font_bytes("regular"); }
};

TEST_F(FontCheck, TheShippedFontsDrawEveryCharacterTheGameShows) {
    std::string error;
    EXPECT_TRUE(check_fonts(shipped_assets(), error)) << error;
    for (std::string_view name : FrontendAssets::kFonts)
        EXPECT_EQ(font_file_problem(shipped_assets().font_bytes(name)), std::nullopt) << name;
}

TEST_F(FontCheck, AFontCutShortAnywhereIsRefusedByItsTableDirectory) {
    const std::string& whole = regular();
    for (int percent : {1, 10, 30, 50, 70, 80, 90, 99}) {
        const std::string cut = whole.substr(0, whole.size() * percent / 100);
        const auto problem = font_file_problem(cut);
        ASSERT_TRUE(problem) << percent << "%";
        EXPECT_TRUE(problem->starts_with("is cut short")) << *problem;
    }
    EXPECT_EQ(font_file_problem(whole.substr(0, whole.size() - 1)),
              "is cut short: its tables run to byte " + std::to_string(whole.size()) +
                  ", the file has " + std::to_string(whole.size() - 1));
    const struct {
        std::string bytes;
        std::string problem;
    } cases[] = {
        {"", "is not a font file"},
        {"GIF89a, not a font", "is not a font file"},
        {"ttcf" + std::string(40, '\0'), "is a font collection, not one font"},
        {std::string("\0\1\0\0\0\0", 6) + std::string(6, '\0'), "has no tables"},
        {std::string("\0\1\0\0\0\x09", 6), "is cut short in its table directory"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(font_file_problem(c.bytes), c.problem) << c.problem;
}

TEST_F(FontCheck, AFontWhoseOutlinesAreDamagedOrThatLacksACharacterIsRefusedNamingIt) {
    std::string error;
    // The file is whole, but the outlines are wiped: every glyph draws as nothing.
    std::string wiped = regular();
    const std::size_t start = wiped.size() / 10;
    std::fill(wiped.begin() + static_cast<std::ptrdiff_t>(start),
              wiped.begin() + static_cast<std::ptrdiff_t>(wiped.size() * 7 / 10), '\0');
    EXPECT_EQ(font_file_problem(wiped), std::nullopt);
    EXPECT_FALSE(check_font(wiped, "wiped.ttf", shipped_assets().characters(), error));
    EXPECT_TRUE(error.starts_with("wiped.ttf: is a font that cannot draw ")) << error;

    // A character the font has no glyph for: a set that asks for one more than it holds.
    CharacterSet more = shipped_assets().characters();
    more.insert(U'中');
    EXPECT_FALSE(check_font(regular(), "NotoSans-Regular.ttf", more, error));
    EXPECT_EQ(error, "NotoSans-Regular.ttf: is a font that cannot draw 1 of the " +
                         std::to_string(more.size()) +
                         " characters the game shows, U+4E2D (中) first");

    EXPECT_FALSE(check_font("not a font", "x.ttf", more, error));
    EXPECT_TRUE(error.starts_with("x.ttf: is not a font that can be read")) << error;
}

}  // namespace
}  // namespace globequiz::frontend
