/*
 * Keeps the scroll position of a list of equally tall entries and turns the entries in view into
 * draw items. A press starts a drag, moves shift the list and measure its speed, and the release
 * either stops it or leaves that speed for advance to run down. Changes of position end in clamp,
 * which holds the offset between the top and furthest. Times passed in must come from one clock,
 * since they are subtracted from each other.
 */
#include "frontend/review_list.h"

#include <algorithm>
#include <cmath>

namespace globequiz::frontend {

namespace {

// A fling loses this share of its speed each millisecond, and stops below kSlowest.
constexpr double kFriction = 0.004;
// In layout units per millisecond. With the friction above, a fling let go at 1 unit per
// millisecond takes about 976 steps to fall below this and travels about 245 units, unless an end
// of the list stops it first.
constexpr double kSlowest = 0.02;
// A drag's speed counts for a fling only if the finger was still moving when let go.
constexpr Millis kStillAfter = 100;

constexpr double kPadding = 6;
constexpr double kThumbWidth = 84;
constexpr double kThumbHeight = 56;

constexpr layout::Colour kPlate{255, 255, 255, 150};
constexpr layout::Colour kRight{27, 110, 56, 255};
constexpr layout::Colour kWrong{176, 0, 32, 255};
constexpr layout::Colour kTimedOut{122, 74, 0, 255};

layout::Colour mark_colour(ReviewEntry::Mark mark) {
    switch (mark) {
        case ReviewEntry::Mark::right:
            return kRight;
        case ReviewEntry::Mark::wrong:
            return kWrong;
        case ReviewEntry::Mark::timed_out:
            return kTimedOut;
    }
    return kWrong;
}

}  // namespace

void ReviewList::show(std::vector<ReviewEntry> entries, const layout::Rect& area) {
    entries_ = std::move(entries);
    area_ = area;
    offset_ = 0;
    velocity_ = 0;
    dragging_ = false;
}

// Ten entries in an area 700 high can scroll 10 * 128 - 700 = 580; a list shorter than its area
// gives 0 and stays put.
double ReviewList::furthest() const {
    return std::max(0.0, static_cast<double>(entries_.size()) * kEntryHeight - area_.height);
}

void ReviewList::clamp() {
    const double clamped = std::clamp(offset_, 0.0, furthest());
    // Hitting an end takes the speed away too, which ends the loop in advance and leaves a drag
    // against the end nothing to fling with.
    if (clamped != offset_)
        velocity_ = 0;
    offset_ = clamped;
}

// A press catches a running fling. The distance moved is reset here and not at release, so
// dragged() still answers for the finished press after the finger is up.
void ReviewList::press(double y, Millis now) {
    dragging_ = true;
    velocity_ = 0;
    last_y_ = y;
    moved_ = 0;
    last_move_ = now;
}

void ReviewList::drag(double y, Millis now) {
    if (!dragging_)
        return;
    const double dy = last_y_ - y;
    // At least 1 ms, so that two moves with the same time do not divide by zero.
    const Millis dt = std::max<Millis>(1, now - last_move_);
    // The speed of the latest moves, smoothed, is what a release flings on with.
    velocity_ = 0.6 * (dy / static_cast<double>(dt)) + 0.4 * velocity_;
    offset_ += dy;
    // Adds up the path, not the net shift: 5 units down and 5 back make 10, more than a tap may
    // wander.
    moved_ += std::abs(dy);
    // Follows the finger even when clamp has held the list at an end, so that turning back moves
    // the list at once.
    last_y_ = y;
    last_move_ = now;
    clamp();
}

void ReviewList::release(Millis now) {
    if (!dragging_)
        return;
    dragging_ = false;
    if (now - last_move_ > kStillAfter || std::abs(velocity_) < kSlowest)
        velocity_ = 0;
    // The fling's time starts at the release; an older value would make the next advance run steps
    // for time already past.
    last_step_ = now;
}

void ReviewList::scroll_by(double units) {
    velocity_ = 0;
    offset_ += units;
    clamp();
}

// Steps the fling one millisecond at a time, so its path does not depend on how often the host
// draws. While the list rests or is dragged only the clock is kept up to date, because the speed
// measured during a drag must not move the list as well.
void ReviewList::advance(Millis now) {
    if (velocity_ == 0 || dragging_) {
        last_step_ = now;
        return;
    }
    for (; last_step_ < now && velocity_ != 0; ++last_step_) {
        offset_ += velocity_;
        velocity_ *= 1 - kFriction;
        if (std::abs(velocity_) < kSlowest)
            velocity_ = 0;
        clamp();
    }
    last_step_ = now;
}

std::vector<DrawItem> ReviewList::compose(const layout::TextStyle& style,
                                          const layout::ScreenLayout& game_screen) const {
    std::vector<DrawItem> items;
    if (entries_.empty())
        return items;
    // Starts at the entry that crosses the top edge: at offset 300 that is index 2, whose top lies
    // 256 - 300 = -44 from the area's. The loop ends at the first entry wholly below the area, and
    // the clip cuts those at the edges.
    const auto first = static_cast<std::size_t>(std::max(0.0, std::floor(offset_ / kEntryHeight)));
    for (std::size_t i = first; i < entries_.size(); ++i) {
        const double top = area_.y + static_cast<double>(i) * kEntryHeight - offset_;
        if (top >= area_.y + area_.height)
            break;
        const ReviewEntry& entry = entries_[i];
        const std::string piece = "review." + std::to_string(i + 1);
        const auto add = [&](DrawItem item) {
            item.piece = piece;
            item.clip = area_;
            items.push_back(std::move(item));
        };
        DrawItem plate;
        plate.kind = DrawItem::Kind::fill;
        plate.rect = {area_.x, top + kPadding / 2, area_.width, kEntryHeight - kPadding};
        plate.colour = kPlate;
        add(plate);

        // The text column starts 96 units in: 6 of margin, 84 for the thumbnail box and 6 of gap.
        // It stays there when an entry has no picture.
        const double text_x = area_.x + kThumbWidth + 2 * kPadding;
        const double text_width = area_.x + area_.width - kPadding - text_x;
        if (!entry.picture_set.empty()) {
            for (const layout::Piece& p : game_screen.pieces) {
                if (p.name != entry.picture_set || p.picture_sets.empty())
                    continue;
                DrawItem thumb;
                thumb.kind = DrawItem::Kind::picture;
                thumb.sets = p.picture_sets;
                thumb.index = entry.picture;
                // The picture's own shape, as large as the thumbnail's box allows.
                const double scale =
                    std::min(kThumbWidth / p.rect.width, kThumbHeight / p.rect.height);
                const double w = p.rect.width * scale;
                const double h = p.rect.height * scale;
                thumb.rect = {area_.x + kPadding + (kThumbWidth - w) / 2,
                              top + (kEntryHeight - h) / 2, w, h};
                add(thumb);
                break;
            }
        }
        // An empty line paints nothing, but the callers still move y on, so the lines below keep
        // their places.
        const auto text = [&](const std::string& line, double y, double height, bool bold,
                              std::optional<layout::Colour> colour) {
            if (line.empty())
                return;
            DrawItem item;
            item.kind = DrawItem::Kind::text;
            item.rect = {text_x, y, text_width, height};
            item.text = line;
            item.style = style;
            if (bold)
                item.style.font = "bold";
            if (colour)
                item.style.colour = *colour;
            add(item);
        };
        // Five lines of 23.2 units fill the entry: two for the question, two for the answers
        // together and one for the points. The points therefore start 98.8 below the entry's top
        // whether or not a right answer is listed.
        const double line = (kEntryHeight - 2 * kPadding) / 5;
        double y = top + kPadding;
        text(entry.question, y, 2 * line, true, std::nullopt);
        y += 2 * line;
        // With no right answer to add, the player's answer may take two lines.
        const double answer_lines = entry.right.empty() ? 2 : 1;
        text(entry.answer, y, answer_lines * line, true, mark_colour(entry.mark));
        y += answer_lines * line;
        if (!entry.right.empty()) {
            text(entry.right, y, line, false, std::nullopt);
            y += line;
        }
        text(entry.points, y, line, false, std::nullopt);
    }
    return items;
}

}  // namespace globequiz::frontend
