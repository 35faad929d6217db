// globequiz-soak: many seeded games of the real engine, across every kind of player, with
// foreground losses and answer waits from 0 to 31 seconds, checking what must hold for any
// game: the points add up to the score, no stored counter ever goes back, and every game
// ends, its game clock never having run for more than its 120 seconds.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "platform/directory_content_source.h"
#include "platform/key_value_store.h"
#include "records/records.h"
#include "records/statistics.h"
#include "session.h"
#include "shell/host_interface.h"
#include "shell/random.h"

using namespace globequiz;

namespace {

constexpr int kSessionsPerDevice = 3;  // launches that share one records store
// The game clock's 120 seconds plus the part of a second before its first tick.
constexpr double kMostGameClockSeconds = 121.0;
// Between two questions: the answer pause, the next question's select and its start.
constexpr double kMostSecondsBetweenQuestions = 4.0;

// Passes writes through and stops the soak when a counter would go back or leave its field,
// or a statistics key is written in a form that does not read back the same (its tallies
// going back too).
class CheckingStore final : public KeyValueStore {
  public:
    std::optional<std::string> fetch(std::string_view key) override { return inner_.fetch(key); }
    void store(std::string_view key, std::string_view bytes) override {
        if (is_counter(key))
            check_counter(key, bytes);
        else if (key == statistics::kCountsKey)
            check_counts(bytes);
        else if (key == statistics::kLastScoresKey)
            check_scores(bytes);
        inner_.store(key, bytes);
    }
    std::string fault;

  private:
    static bool is_counter(std::string_view key) {
        return std::any_of(records::kCounters.begin(), records::kCounters.end(),
                           [key](const records::CounterKey& c) { return c.key == key; });
    }
    void check_counter(std::string_view key, std::string_view bytes) {
        const std::int32_t value = records::parse_counter(bytes);
        auto [it, first] = highest_.emplace(std::string(key), value);
        if (!first && value < it->second)
            fault = std::string(key) + " went back from " + std::to_string(it->second) + " to " +
                    std::to_string(value);
        it->second = std::max(it->second, value);
        if (bytes.size() != 6)
            fault =
                std::string(key) + " was stored as \"" + std::string(bytes) + "\", not six bytes";
    }
    void check_counts(std::string_view bytes) {
        StatisticsState now;
        statistics::parse_counts(bytes, now);
        if (statistics::encode_counts(now) != bytes)
            fault = std::string(statistics::kCountsKey) + " was stored as \"" + std::string(bytes) +
                    "\", which does not read back the same";
        for (std::size_t c = 1; c < now.asked.size(); ++c) {
            if (now.asked[c] < counts_.asked[c] || now.right[c] < counts_.right[c])
                fault = std::string(statistics::kCountsKey) + " went back in category " +
                        std::to_string(c);
        }
        counts_ = now;
    }
    void check_scores(std::string_view bytes) {
        const std::vector<std::int32_t> scores = statistics::parse_scores(bytes);
        if (scores.size() > statistics::kLastGames || statistics::encode_scores(scores) != bytes)
            fault = std::string(statistics::kLastScoresKey) + " was stored as \"" +
                    std::string(bytes) + "\", not at most ten scores read back the same";
    }

    MemoryKeyValueStore inner_;
    std::map<std::string, std::int32_t> highest_;
    StatisticsState counts_;
};

struct Totals {
    long long games = 0, sessions = 0, questions = 0, foreground_losses = 0;
    std::map<std::string, long long> games_by_player;
};

const char* player_name(sim::PlayerKind kind) {
    switch (kind) {
        case sim::PlayerKind::perfect:
            return "perfect";
        case sim::PlayerKind::wrong:
            return "wrong";
        case sim::PlayerKind::idle:
            return "idle";
        case sim::PlayerKind::random:
            return "random";
        case sim::PlayerKind::accuracy:
            return "accuracy";
    }
    return "?";
}

// The session `index` of the soak seeded `seed`: every choice comes from its own source.
sim::SessionConfig session_config(std::uint64_t seed, long long index) {
    Xoshiro256 pick(seed * 0x9E3779B97F4A7C15ULL + static_cast<std::uint64_t>(index));
    sim::SessionConfig c;
    c.seed = seed ^ (static_cast<std::uint64_t>(index) << 20);
    c.player = static_cast<sim::PlayerKind>(randRange(pick, 0, 4));
    c.accuracy = pick.next_unit();
    // Waits from 0 to 31 seconds; half of the sessions at a whole number of display ticks
    // under two seconds, where the clocks' part-seconds matter most.
    c.answer_after = pick.next_unit() < 0.5 ? randRange(pick, 0, 50) / 25.0 : pick.next_unit() * 31;
    const int losses[] = {0, 0, 2, 10, 60, 300};
    c.background = losses[randRange(pick, 0, 5)];
    if (pick.next_unit() < 0.3) {
        for (int group = 1; group <= 6; ++group) {
            if (pick.next_unit() < 0.4)
                c.off.push_back(group);
        }
        if (c.off.size() == 6)
            c.off.pop_back();
    }
    c.games = randRange(pick, 1, 6);
    return c;
}

std::string describe(const sim::SessionConfig& c, long long index) {
    std::string off;
    for (int group : c.off)
        off += (off.empty() ? "" : ",") + std::to_string(group);
    char line[256];
    std::snprintf(
        line, sizeof line,
        "session %lld: --seed %llu --games %d --player %s%s --answer-after %.3f "
        "--background %d%s%s",
        index, static_cast<unsigned long long>(c.seed), c.games, player_name(c.player),
        c.player == sim::PlayerKind::accuracy ? (":" + std::to_string(c.accuracy)).c_str() : "",
        c.answer_after, c.background, off.empty() ? "" : " --off ", off.c_str());
    return line;
}

// What is wrong with a game, or empty.
std::string check_game(const sim::GameSummary& g) {
    const double question_seconds = static_cast<double>(g.question_ticks) / kTicksPerSecond;
    const double other_seconds =
        static_cast<double>(g.foreground_ticks - g.question_ticks) / kTicksPerSecond;
    if (g.points != g.totalscore) {
        return "the points add up to " + std::to_string(g.points) + ", the score says " +
               std::to_string(g.totalscore);
    }
    if (g.correct > g.questions || g.correct + g.wrong > g.questions)
        return "more answers than questions";
    // The game clock runs while a question stands (and a little before it is shown); a
    // wrong answer takes 5 s more, of which a late one may take some below 0.
    const double clock_used = question_seconds + 5.0 * g.wrong + std::min(0, g.gameclock);
    if (clock_used > kMostGameClockSeconds) {
        return "questions stood " + std::to_string(question_seconds) + " s with " +
               std::to_string(g.wrong) + " wrong answers, the clock ending at " +
               std::to_string(g.gameclock) + ": more than the game clock holds";
    }
    if (other_seconds > kMostSecondsBetweenQuestions * g.questions + 1) {
        return std::to_string(other_seconds) + " s between " + std::to_string(g.questions) +
               " questions";
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    long long want_games = 20000;
    std::uint64_t seed = 1;
    int shard = 0, shards = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--games")
            want_games = std::atoll(argv[i + 1]);
        else if (arg == "--seed")
            seed = std::strtoull(argv[i + 1], nullptr, 10);
        else if (arg == "--shard" && std::sscanf(argv[i + 1], "%d/%d", &shard, &shards) == 2 &&
                 shard >= 0 && shard < shards) {
        } else {
            std::cerr << "usage: globequiz-soak [--games N] [--seed S] [--shard K/M]\n";
            return 2;
        }
    }
    const char* assets = std::getenv("GLOBEQUIZ_ASSETS");
    DirectoryContentSource content(std::string(assets ? assets : GLOBEQUIZ_ASSETS_DIR) +
                                   "/content");
    const auto started = std::chrono::steady_clock::now();
    Totals totals;
    double longest_question_seconds = 0, longest_between = 0;
    CheckingStore* device = nullptr;
    std::vector<std::unique_ptr<CheckingStore>> devices;
    // Sessions are dealt to the shards in turn; each shard plays its share of the games, the
    // first ones a game more when they do not divide evenly, so the shards together play
    // all of them.
    const long long share = want_games / shards + (shard < want_games % shards ? 1 : 0);
    for (long long index = shard; totals.games < share; index += shards) {
        if (totals.sessions % kSessionsPerDevice == 0) {
            devices.push_back(std::make_unique<CheckingStore>());
            device = devices.back().get();
            if (devices.size() > 4)
                devices.erase(devices.begin());
        }
        const sim::SessionConfig config = session_config(seed, index);
        sim::Session session(config, *device, content, nullptr);
        const sim::SessionResult result = session.run();
        ++totals.sessions;
        std::string fault = result.error;
        if (fault.empty() && !device->fault.empty())
            fault = device->fault;
        if (fault.empty() && result.games.size() != static_cast<std::size_t>(config.games))
            fault = "played " + std::to_string(result.games.size()) + " games";
        for (std::size_t n = 0; fault.empty() && n < result.games.size(); ++n) {
            const sim::GameSummary& g = result.games[n];
            if (std::string problem = check_game(g); !problem.empty())
                fault = "game " + std::to_string(n + 1) + ": " + problem;
            longest_question_seconds = std::max(
                longest_question_seconds, static_cast<double>(g.question_ticks) / kTicksPerSecond +
                                              5.0 * g.wrong + std::min(0, g.gameclock));
            if (g.questions > 0) {
                longest_between = std::max(
                    longest_between, static_cast<double>(g.foreground_ticks - g.question_ticks) /
                                         kTicksPerSecond / g.questions);
            }
            totals.questions += g.questions;
        }
        if (!fault.empty()) {
            std::cerr << "globequiz-soak: " << describe(config, index) << ": " << fault << '\n';
            return 1;
        }
        totals.games += static_cast<long long>(result.games.size());
        totals.games_by_player[player_name(config.player)] +=
            static_cast<long long>(result.games.size());
        totals.foreground_losses += config.background > 0 ? config.background : 0;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::string players;
    for (const auto& [name, games] : totals.games_by_player)
        players += " " + name + " " + std::to_string(games);
    std::fprintf(stdout,
                 "soak shard %d/%d: %lld games in %lld sessions (%s), %lld questions; longest "
                 "game clock use %.1f s, most between questions %.2f s a question; %.1f s; "
                 "every check passed\n",
                 shard, shards, totals.games, totals.sessions, players.c_str() + 1,
                 totals.questions, longest_question_seconds, longest_between, seconds);
    return 0;
}
