#include "bench.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <sstream>
#include <streambuf>
#include <vector>

#include "platform/key_value_store.h"
#include "platform/offline_advertising_client.h"
#include "session.h"
#include "shell/fnv1a.h"

namespace globequiz::sim {

namespace {

struct BenchRun {
    std::uint64_t seed;
    int games;
    PlayerKind player;
    double accuracy;
    double answer_after;
    std::vector<int> off;
    int background;
};

// Changing this table changes the digest: update the committed digest with it.
const std::array<BenchRun, 8> kBenchRuns{{
    {1, 3, PlayerKind::perfect, 1.0, 2.0, {}, 0},
    {2, 3, PlayerKind::wrong, 1.0, 2.0, {}, 0},
    {3, 2, PlayerKind::idle, 1.0, 2.0, {}, 2},
    {4, 3, PlayerKind::random, 1.0, 1.0, {}, 4},
    {5, 3, PlayerKind::accuracy, 0.7, 2.0, {2, 5}, 0},
    {6, 3, PlayerKind::accuracy, 0.7, 3.0, {1, 3, 4, 6}, 5},
    {7, 2, PlayerKind::perfect, 0.2, 0.2, {6}, 3},
    {8, 3, PlayerKind::accuracy, 0.5, 5.0, {1, 2, 3, 4, 5}, 1},
}};

// Folds every byte written into a running FNV-1a digest, keeping none of them.
class DigestBuffer final : public std::streambuf {
  public:
    std::uint64_t digest() const { return digest_; }

  protected:
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof()))
            add(static_cast<unsigned char>(traits_type::to_char_type(c)));
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        for (std::streamsize i = 0; i < n; ++i)
            add(static_cast<unsigned char>(s[i]));
        return n;
    }

  private:
    void add(unsigned char byte) { digest_ = fnv1a_byte(digest_, byte); }
    std::uint64_t digest_ = kFnv1aOffset;
};

}  // namespace

std::string digest_text(std::uint64_t digest) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(digest));
    return text;
}

BenchResult run_bench(ContentSource& content, const PictureFiles* pictures) {
    BenchResult result;
    DigestBuffer digest;
    std::ostream trace(&digest);
    const auto started = std::chrono::steady_clock::now();
    for (const BenchRun& run : kBenchRuns) {
        // Each run starts from empty records and fixed settings, so that nothing of the
        // machine it runs on reaches the digest.
        MemoryKeyValueStore store;
        OfflineAdvertisingClient ads;
        SessionConfig config{run.seed, run.games,      run.player, run.accuracy,  run.answer_after,
                             run.off,  run.background, &trace,     GameSettings{}};
        Session session(config, store, content, &ads, pictures);
        const SessionResult played = session.run();
        result.games += static_cast<int>(played.games.size());
        result.ticks += played.ticks;
        if (!played.error.empty() && result.error.empty())
            result.error = played.error + " (bench run with seed " + std::to_string(run.seed) + ")";
    }
    trace.flush();
    result.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    result.digest = digest.digest();
    return result;
}

}  // namespace globequiz::sim
