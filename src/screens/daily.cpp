#include "screens/daily.h"

#include <cassert>

#include "catalogue/catalogue.h"
#include "questions/question_state.h"
#include "records/records.h"
#include "shell/core.h"
#include "shell/fnv1a.h"
#include "shell/positions.h"

namespace globequiz::daily {

std::string encode_record(const CalendarDate& date, std::int32_t score, std::int32_t run) {
    return date_text(date) + " " + std::to_string(records::clamp_counter(score)) + " " +
           std::to_string(records::clamp_counter(run));
}

void parse_record(std::string_view bytes, DailyState& daily) {
    daily.playedon.reset();
    daily.score = 0;
    daily.run = 0;
    const auto first = bytes.find(' ');
    const auto second = first == std::string_view::npos ? first : bytes.find(' ', first + 1);
    if (second == std::string_view::npos)
        return;
    const auto whole = [](std::string_view word) {
        bool digits = !word.empty() && word.size() <= 6;
        for (const char c : word)
            digits = digits && c >= '0' && c <= '9';
        return digits;
    };
    const std::string_view score = bytes.substr(first + 1, second - first - 1);
    const std::string_view run = bytes.substr(second + 1);
    const auto date = parse_date(bytes.substr(0, first));
    if (!date || !whole(score) || !whole(run))
        return;
    daily.playedon = date;
    daily.score = records::parse_counter(score);
    daily.run = records::parse_counter(run);
}

std::uint64_t seed_for(const CalendarDate& date) {
    // FNV-1a of the date's text: a seed that no other date shares in practice, and the
    // same wherever it is computed.
    return fnv1a("daily " + date_text(date));
}

std::int32_t run_after(const DailyState& daily, const CalendarDate& today) {
    if (daily.playedon && *daily.playedon == day_before(today))
        return records::incremented(daily.run);
    return 1;
}

bool played(const DailyState& daily, const CalendarDate& today) {
    return daily.playedon && *daily.playedon == today;
}

void load(Core& e) {
    DailyState& daily = e.part<DailyState>();
    if (auto bytes = e.store().fetch(kDailyKey)) {
        parse_record(*bytes, daily);
    } else {
        parse_record("", daily);
        e.store().store(kDailyKey, "");
    }
}

void start(Core& e, const CalendarDate& date) {
    DailyState& daily = e.part<DailyState>();
    assert(!daily.active && "one daily game at a time");
    daily.run = run_after(daily, date);
    daily.playedon = date;
    daily.score = 0;
    e.store().store(kDailyKey, encode_record(date, daily.score, daily.run));

    daily.active = true;
    daily.random.emplace(seed_for(date));
    e.use_random(&*daily.random);
    AskedLists& asked = e.part<AskedLists>();
    daily.playerasked = std::move(asked);
    asked = AskedLists{};
    create_asked_lists(asked, e.catalogue());
    SubjectGroupState& groups = e.part<SubjectGroupState>();
    daily.playergroups = groups;
    groups = SubjectGroupState{};
    QuestionState& question = e.part<QuestionState>();
    daily.playerexpert = question.expertquestions;
    question.expertquestions = false;
    e.sequence().play_from(pos::kGameStart);
}

void leave(Core& e) {
    DailyState& daily = e.part<DailyState>();
    if (!daily.active)
        return;
    daily.active = false;
    e.use_random(nullptr);
    daily.random.reset();
    if (daily.playerasked) {
        e.part<AskedLists>() = std::move(*daily.playerasked);
        daily.playerasked.reset();
    }
    e.part<SubjectGroupState>() = daily.playergroups;
    e.part<QuestionState>().expertquestions = daily.playerexpert;
}

void game_over(Core& e, std::int32_t score) {
    DailyState& daily = e.part<DailyState>();
    daily.lastdaily = daily.active;
    if (!daily.active)
        return;
    daily.score = records::clamp_counter(score);
    if (daily.playedon)
        e.store().store(kDailyKey, encode_record(*daily.playedon, daily.score, daily.run));
    leave(e);
}

char mark_character(Mark mark) {
    switch (mark) {
        case Mark::right:
            return '+';
        case Mark::wrong:
            return 'x';
        case Mark::timed_out:
            return '-';
    }
    return '?';
}

Mark mark_of(Assessment result) {
    switch (result) {
        case Assessment::correct:
            return Mark::right;
        case Assessment::wrong:
            return Mark::wrong;
        case Assessment::question_timeout:
        case Assessment::game_timeout:
            break;
    }
    return Mark::timed_out;
}

std::string share_text(const CalendarDate& date, std::int32_t score, std::int32_t run,
                       std::span<const Mark> marks) {
    std::size_t right = 0;
    std::string line;
    for (const Mark mark : marks) {
        right += mark == Mark::right ? 1 : 0;
        line += mark_character(mark);
    }
    std::string text = "Globe Quiz " + date_text(date) + ": " + std::to_string(score) +
                       (score == 1 ? " point, " : " points, ") + std::to_string(right) + " of " +
                       std::to_string(marks.size()) + " right, " + std::to_string(run) +
                       (run == 1 ? " day in a row" : " days in a row");
    if (!line.empty())
        text += "\n" + line;
    return text;
}

}  // namespace globequiz::daily
