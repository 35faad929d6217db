#include "frontend/feedback.h"

#include <algorithm>
#include <charconv>

#include "names/piece_names.h"

namespace globequiz::frontend {

namespace {

constexpr std::string_view kScore = piece::totalscoreX_score;
constexpr std::string_view kGameClock = piece::TimerMovXB_timer;

std::string_view root_of(std::string_view name) {
    return name.substr(0, name.find('.'));
}

std::optional<int> number_in(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

}  // namespace

bool part_of_question(std::string_view piece) {
    static constexpr std::array<std::string_view, 19> kQuestion{
        piece::FlagsloadMov,  piece::LandmarksloadMov, piece::Shapes,     piece::worldmap,
        piece::latitudelinex, piece::longitudeliney,   piece::mapdotx,    piece::Olympics,
        piece::emblemsx,      piece::questionbubble,   piece::QuestionXX, piece::questionclock,
        piece::ButtonA,       piece::ButtonB,          piece::ButtonC,    piece::ButtonD,
        piece::answeranimy,   piece::displayxxx,       piece::starsx};
    const std::string_view root = root_of(piece);
    return std::find(kQuestion.begin(), kQuestion.end(), root) != kQuestion.end();
}

void Feedback::observe(Screen screen, const View& view, Millis now) {
    if (screen != Screen::game) {
        score_.reset();
        count_up_.reset();
        pause_started_.reset();
        return;
    }
    const std::optional<int> score = number_in(view.text(kScore));
    if (score && score_ && *score > *score_) {
        // A count already under way goes on from where it shows now.
        int from = *score_;
        if (count_up_ && now - count_up_->started < kCountUpMillis)
            from = count_up_->from + static_cast<int>((count_up_->to - count_up_->from) *
                                                      (now - count_up_->started) / kCountUpMillis);
        count_up_ = CountUp{from, *score, now};
    } else if (score && score_ && *score < *score_) {
        count_up_.reset();  // a new game starts again from 0
    }
    score_ = score;
}

void Feedback::apply(std::vector<DrawItem>& items, Screen screen, const Pointers& pointers,
                     Millis now) const {
    const auto pressed = [&](std::string_view control) {
        return std::find(pointers.pressed.begin(), pointers.pressed.end(), control) !=
               pointers.pressed.end();
    };
    double fade = 1;
    if (screen == Screen::game && pause_started_) {
        const Millis end = *pause_started_ + kAnswerPauseTicks * kTickMillis;
        const Millis left = end - now;
        if (left < kTransitionMillis)
            fade = std::clamp(static_cast<double>(left) / kTransitionMillis, 0.0, 1.0);
    }
    for (DrawItem& item : items) {
        const std::string_view control = root_of(item.piece);
        const bool own_picture = item.kind == DrawItem::Kind::picture && item.piece == control;
        if (pressed(control)) {
            item.rect.y += kPressedDrop;
            if (own_picture)
                item.tint = DrawItem::Tint::pressed;
        } else if (own_picture && control == pointers.hovered) {
            item.tint = DrawItem::Tint::hover;
        }
        if (screen != Screen::game)
            continue;
        if (fade < 1 && part_of_question(item.piece))
            item.alpha = fade;
        if (item.kind == DrawItem::Kind::text && item.piece == kGameClock) {
            if (const auto seconds = number_in(item.text); seconds && *seconds <= kWarningSeconds)
                item.style.colour = kClockWarningColour;
        }
        if (item.kind == DrawItem::Kind::text && item.piece == kScore && count_up_) {
            const Millis gone = now - count_up_->started;
            if (gone >= 0 && gone < kCountUpMillis) {
                const int shown =
                    count_up_->from +
                    static_cast<int>((count_up_->to - count_up_->from) * gone / kCountUpMillis);
                item.text = std::to_string(shown);
            }
        }
    }
}

std::optional<Millis> Feedback::next_due(Millis now) const {
    std::optional<Millis> due;
    if (count_up_ && now - count_up_->started < kCountUpMillis)
        due = kTickMillis;
    if (pause_started_) {
        const Millis end = *pause_started_ + kAnswerPauseTicks * kTickMillis;
        if (now < end && now >= end - kTransitionMillis - kTickMillis)
            due = kTickMillis;
    }
    return due;
}

}  // namespace globequiz::frontend
