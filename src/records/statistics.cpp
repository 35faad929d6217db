#include "records/statistics.h"

#include <algorithm>
#include <cassert>

namespace globequiz::statistics {

std::string encode_scores(const std::vector<std::int32_t>& scores) {
    std::string text;
    for (const std::int32_t score : scores) {
        if (!text.empty())
            text += ' ';
        text += std::to_string(records::clamp_counter(score));
    }
    return text;
}

namespace {

// The words of a text between single or repeated spaces, each read as a whole number when
// it is one.
std::vector<std::optional<std::int32_t>> numbers_in(std::string_view bytes) {
    std::vector<std::optional<std::int32_t>> numbers;
    std::size_t i = 0;
    while (i < bytes.size()) {
        while (i < bytes.size() && bytes[i] == ' ')
            ++i;
        const std::size_t start = i;
        while (i < bytes.size() && bytes[i] != ' ')
            ++i;
        const std::string_view word = bytes.substr(start, i - start);
        if (word.empty())
            break;
        bool digits = true;
        for (const char c : word)
            digits = digits && c >= '0' && c <= '9';
        numbers.push_back(digits ? std::optional(records::parse_counter(word)) : std::nullopt);
    }
    return numbers;
}

}  // namespace

std::vector<std::int32_t> parse_scores(std::string_view bytes) {
    std::vector<std::int32_t> scores;
    for (const auto& number : numbers_in(bytes)) {
        if (number)
            scores.push_back(*number);
    }
    if (scores.size() > kLastGames)
        scores.erase(scores.begin(), scores.end() - static_cast<std::ptrdiff_t>(kLastGames));
    return scores;
}

std::string encode_counts(const StatisticsState& stats) {
    std::string text;
    for (std::size_t c = 1; c < stats.right.size(); ++c) {
        if (!text.empty())
            text += ' ';
        text += std::to_string(records::clamp_counter(stats.right[c])) + " " +
                std::to_string(records::clamp_counter(stats.asked[c]));
    }
    return text;
}

void parse_counts(std::string_view bytes, StatisticsState& stats) {
    const auto numbers = numbers_in(bytes);
    const auto at = [&numbers](std::size_t i) {
        return i < numbers.size() ? numbers[i].value_or(0) : 0;
    };
    for (std::size_t c = 1; c < stats.right.size(); ++c) {
        stats.asked[c] = at(2 * (c - 1) + 1);
        // A damaged store must not claim more right answers than answers.
        stats.right[c] = std::min(at(2 * (c - 1)), stats.asked[c]);
    }
}

void load(StatisticsState& stats, KeyValueStore& store) {
    if (auto bytes = store.fetch(kCountsKey)) {
        parse_counts(*bytes, stats);
    } else {
        stats.right.fill(0);
        stats.asked.fill(0);
        store.store(kCountsKey, encode_counts(stats));
    }
    if (auto bytes = store.fetch(kLastScoresKey)) {
        stats.lastscores = parse_scores(*bytes);
    } else {
        stats.lastscores.clear();
        store.store(kLastScoresKey, "");
    }
}

void add_game(StatisticsState& stats, KeyValueStore& store, const std::vector<int>& right,
              const std::vector<int>& wrong, std::int32_t score) {
    assert(right.size() == stats.right.size() && wrong.size() == stats.right.size());
    for (std::size_t c = 1; c < stats.right.size(); ++c) {
        stats.right[c] =
            records::clamp_counter(static_cast<std::int64_t>(stats.right[c]) + right[c]);
        stats.asked[c] =
            records::clamp_counter(static_cast<std::int64_t>(stats.asked[c]) + right[c] + wrong[c]);
    }
    store.store(kCountsKey, encode_counts(stats));
    stats.lastscores.push_back(records::clamp_counter(score));
    if (stats.lastscores.size() > kLastGames)
        stats.lastscores.erase(stats.lastscores.begin());
    store.store(kLastScoresKey, encode_scores(stats.lastscores));
}

std::optional<int> percent_right(const StatisticsState& stats, int category) {
    const auto c = static_cast<std::size_t>(category);
    if (stats.asked[c] <= 0)
        return std::nullopt;
    return static_cast<int>(static_cast<std::int64_t>(stats.right[c]) * 100 / stats.asked[c]);
}

}  // namespace globequiz::statistics
