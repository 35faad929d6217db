// The statistics chart as a host paints it: each bar fills the share of its rectangle the
// engine gives it, from the bottom up, and an empty bar paints nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "frontend/scene.h"
#include "names/piece_names.h"
#include "shell/view.h"
#include "support/shipped_layout.h"

namespace globequiz::frontend {
namespace {

TEST(SceneBars, EachBarFillsItsShareFromTheBottom) {
    const layout::Layouts& layouts = testing::shipped_layouts();
    const layout::ScreenLayout& screen = layouts.screen(Screen::statistics);
    View view;
    const std::string_view bars[] = {piece::statbarx1, piece::statbarx2, piece::statbarx3};
    // The shares are fractions of the bar's height: whole, a quarter and nothing.
    view.set_fill(bars[0], 1.0);
    view.set_fill(bars[1], 0.25);
    view.set_fill(bars[2], 0.0);
    view.set_fill(piece::statbarx4, 7.0);  // kept to the whole bar

    const std::vector<DrawItem> items = compose(screen, view, SceneContext{});
    // Points into the list of items, or is null when the piece has no fill. The kind is compared
    // too, so another kind of item drawn for the same piece is not taken for its fill.
    const auto fill_of = [&](std::string_view name) -> const DrawItem* {
        const auto found = std::find_if(items.begin(), items.end(), [&](const DrawItem& i) {
            return i.piece == name && i.kind == DrawItem::Kind::fill;
        });
        return found == items.end() ? nullptr : &*found;
    };
    const layout::Rect whole = layouts.piece(Screen::statistics, bars[0])->rect;
    const DrawItem* full = fill_of(bars[0]);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->rect, whole);

    const layout::Rect quarter_rect = layouts.piece(Screen::statistics, bars[1])->rect;
    const DrawItem* quarter = fill_of(bars[1]);
    ASSERT_TRUE(quarter);
    EXPECT_DOUBLE_EQ(quarter->rect.height, quarter_rect.height / 4);
    // With y growing downwards, equal bottom edges mean the bar grows upwards: in a rectangle 100
    // high, a quarter is 25 high and starts 75 below the top.
    EXPECT_DOUBLE_EQ(quarter->rect.y + quarter->rect.height, quarter_rect.y + quarter_rect.height);
    EXPECT_DOUBLE_EQ(quarter->rect.x, quarter_rect.x);

    // A share of zero gives no item at all, rather than one of no height.
    EXPECT_FALSE(fill_of(bars[2])) << "an empty bar paints nothing";
    ASSERT_TRUE(fill_of(piece::statbarx4));
    // The share of 7.0 set above gives the same rectangle as 1.0 would.
    EXPECT_EQ(fill_of(piece::statbarx4)->rect,
              layouts.piece(Screen::statistics, piece::statbarx4)->rect);
    // No share was set for this piece, which has to act like the explicit zero.
    EXPECT_FALSE(fill_of(piece::statbarx5)) << "a bar the engine never filled";
}

}  // namespace
}  // namespace globequiz::frontend
