#include "records/statistics.h"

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

std::vector<std::int32_t> parse_scores(std::string_view bytes) {
    std::vector<std::int32_t> scores;
    std::size_t i = 0;
    while (i < bytes.size()) {
        while (i < bytes.size() && bytes[i] == ' ')
            ++i;
        const std::size_t start = i;
        while (i < bytes.size() && bytes[i] != ' ')
            ++i;
        const std::string_view word = bytes.substr(start, i - start);
        bool digits = !word.empty();
        for (const char c : word)
            digits = digits && c >= '0' && c <= '9';
        if (digits)
            scores.push_back(records::parse_counter(word));
    }
    if (scores.size() > kLastGames)
        scores.erase(scores.begin(), scores.end() - static_cast<std::ptrdiff_t>(kLastGames));
    return scores;
}

namespace {

void load_counter(RecordsState& records, KeyValueStore& store, std::string_view key,
                  std::int32_t& field) {
    if (auto bytes = store.fetch(key)) {
        field = records::parse_counter(*bytes);
    } else {
        field = 0;
        records::store_counter(records, store, key, 0);
    }
}

}  // namespace

void load(StatisticsState& stats, RecordsState& records, KeyValueStore& store) {
    for (std::size_t c = 1; c < kCategoryKeys.size(); ++c) {
        load_counter(records, store, kCategoryKeys[c].right, stats.right[c]);
        load_counter(records, store, kCategoryKeys[c].asked, stats.asked[c]);
        // A damaged store must not claim more right answers than answers.
        if (stats.right[c] > stats.asked[c])
            stats.right[c] = stats.asked[c];
    }
    if (auto bytes = store.fetch(kLastScoresKey)) {
        stats.lastscores = parse_scores(*bytes);
    } else {
        stats.lastscores.clear();
        store.store(kLastScoresKey, "");
    }
}

void add_game(StatisticsState& stats, RecordsState& records, KeyValueStore& store,
              const std::vector<int>& right, const std::vector<int>& wrong, std::int32_t score) {
    assert(right.size() == kCategoryKeys.size() && wrong.size() == kCategoryKeys.size());
    for (std::size_t c = 1; c < kCategoryKeys.size(); ++c) {
        if (right[c] == 0 && wrong[c] == 0)
            continue;
        stats.right[c] =
            records::clamp_counter(static_cast<std::int64_t>(stats.right[c]) + right[c]);
        stats.asked[c] =
            records::clamp_counter(static_cast<std::int64_t>(stats.asked[c]) + right[c] + wrong[c]);
        records::store_counter(records, store, kCategoryKeys[c].right, stats.right[c]);
        records::store_counter(records, store, kCategoryKeys[c].asked, stats.asked[c]);
    }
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
