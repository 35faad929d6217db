/*
 * Drives a scrollable list of answered questions through its public calls and checks where it
 * comes to rest and what it draws. The tests start from the same ten-entry list, freshly built, so
 * an offset is measured from the top. Gestures run press, drag, release, with times in
 * milliseconds passed in by the test, and advance then moves the clock on, so nothing here waits
 * in real time. The last test composes the scrolled list against a small hand-made layout and
 * reads the resulting draw items.
 */
#include "frontend/review_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace globequiz::frontend {
namespace {

const layout::Rect kArea{16, 96, 448, 592};

// Ten entries, the third with a flag; 1280 units of list in a 592-unit area.
std::vector<ReviewEntry> ten_entries() {
    std::vector<ReviewEntry> entries(10);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i].question = std::to_string(i + 1) + ". Question";
        entries[i].answer = "Your answer: A, right";
        entries[i].points = "Scored 30 points";
    }
    // The only entry with a picture, which is why the drawing test expects exactly one thumbnail.
    entries[2].picture_set = "FlagsloadMov";
    entries[2].picture = 7;
    entries[2].mark = ReviewEntry::Mark::wrong;
    entries[2].right = "Right answer: B";
    return entries;
}

ReviewList shown_list() {
    ReviewList list;
    list.show(ten_entries(), kArea);
    return list;
}

TEST(ReviewList, DragsWheelsAndPagesStayWithinTheList) {
    // The largest offset leaves the last entry at the bottom edge: 1280 - 592 = 688.
    const double furthest = 10 * ReviewList::kEntryHeight - kArea.height;
    struct Case {
        const char* name;
        void (*move)(ReviewList&);
        double offset;
    };
    const Case cases[] = {
        {"a drag up by 150 scrolls 150",
         [](ReviewList& l) {
             // The finger rests from 500 to 1000 before letting go, so no fling adds to the 150.
             l.press(600, 0);
             l.drag(450, 500);
             l.release(1000);
         },
         150},
        {"a drag down at the top stays at the top",
         [](ReviewList& l) {
             l.press(300, 0);
             l.drag(500, 500);
             l.release(1000);
         },
         0},
        {"a long drag stops at the end",
         [](ReviewList& l) {
             l.press(680, 0);
             // Ends at y = -1920, 2600 units above the press and far beyond the 688 there are to
             // scroll.
             for (int y = 680; y > -2000; y -= 100)
                 l.drag(y, 1000);
             l.release(5000);
         },
         furthest},
        {"three lines down, one back",
         [](ReviewList& l) {
             l.scroll_by(3 * ReviewList::kLineStep);
             l.scroll_by(-ReviewList::kLineStep);
         },
         2 * ReviewList::kLineStep},
        {"a page down moves most of the area", [](ReviewList& l) { l.page(1); },
         kArea.height - ReviewList::kEntryHeight / 2},
        {"pages past the end stop there", [](ReviewList& l) { l.page(5); }, furthest},
        {"a page up at the top stays there", [](ReviewList& l) { l.page(-1); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReviewList list = shown_list();
        c.move(list);
        // Later than every release above, so a fling started by mistake would show up in the
        // offset.
        list.advance(20'000);
        EXPECT_DOUBLE_EQ(list.offset(), c.offset);
        EXPECT_FALSE(list.flinging());
    }
}

TEST(ReviewList, AQuickReleaseFlingsOnAndComesToRestAStillOneDoesNot) {
    // 40 units each 10 ms, let go while moving: the list goes on past where it was let go.
    ReviewList flung = shown_list();
    flung.press(600, 0);
    for (int i = 1; i <= 5; ++i)
        flung.drag(600 - 40 * i, 10 * i);
    // Only 5 ms after the last move, so the list still has speed. Letting go does not itself move
    // it: five drags of 40 leave it at 200.
    flung.release(55);
    EXPECT_DOUBLE_EQ(flung.offset(), 200);
    ASSERT_TRUE(flung.flinging());
    flung.advance(255);
    const double after = flung.offset();
    EXPECT_GT(after, 200);
    flung.advance(5'000);
    EXPECT_FALSE(flung.flinging());
    EXPECT_GE(flung.offset(), after);
    EXPECT_LE(flung.offset(), flung.furthest());

    // The same drag held still before the release stays where it was let go.
    ReviewList held = shown_list();
    held.press(600, 0);
    for (int i = 1; i <= 5; ++i)
        held.drag(600 - 40 * i, 10 * i);
    // 350 ms after the last move, against 5 ms above; the path of the drag is identical.
    held.release(400);
    held.advance(5'000);
    EXPECT_DOUBLE_EQ(held.offset(), 200);

    // A new press catches a fling.
    ReviewList caught = shown_list();
    caught.press(600, 0);
    caught.drag(500, 10);
    caught.release(15);
    ASSERT_TRUE(caught.flinging());
    caught.press(300, 20);
    EXPECT_FALSE(caught.flinging());
}

TEST(ReviewList, DrawsOnlyTheVisibleEntriesInsideTheListWithTheirThumbnails) {
    layout::ScreenLayout game;
    layout::Piece flag;
    flag.name = "FlagsloadMov";
    // The entry's picture set names this piece, which lends the thumbnail its picture sets and its
    // 200 by 120 shape.
    flag.rect = {140, 100, 200, 120};
    flag.picture_sets = {"flags"};
    game.pieces.push_back(flag);
    layout::TextStyle style;
    style.font = "regular";

    ReviewList list = shown_list();
    // 1.5 entries of 128 units put the offset at 192, so the area shows 192 to 784.
    list.scroll_by(ReviewList::kEntryHeight * 1.5);  // entry 2 half out at the top
    const std::vector<DrawItem> items = list.compose(style, game);
    std::vector<std::string> questions;
    int thumbnails = 0;
    for (const DrawItem& item : items) {
        // Stops the test here, since the next line reads the clip.
        ASSERT_TRUE(item.clip.has_value()) << item.piece;
        EXPECT_EQ(*item.clip, kArea);
        // One such text per entry, gathered in drawing order, so the comparison below checks the
        // order as well.
        if (item.kind == DrawItem::Kind::text && item.text.ends_with(". Question"))
            questions.push_back(item.text);
        if (item.kind == DrawItem::Kind::picture) {
            ++thumbnails;
            EXPECT_EQ(item.sets, flag.picture_sets);
            EXPECT_EQ(item.index, 7);
            // The flag's own shape, 5:3.
            EXPECT_NEAR(item.rect.width / item.rect.height, 200.0 / 120.0, 1e-9);
        }
    }
    // 592 units from 192 down show entries 2 to 7 (the seventh's first line at the bottom).
    EXPECT_EQ(questions, (std::vector<std::string>{"2. Question", "3. Question", "4. Question",
                                                   "5. Question", "6. Question", "7. Question"}));
    EXPECT_EQ(thumbnails, 1);
}

}  // namespace
}  // namespace globequiz::frontend
