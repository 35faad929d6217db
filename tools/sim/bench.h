#pragma once

#include <cstdint>
#include <string>

namespace globequiz {
class ContentSource;
class PictureFiles;
}  // namespace globequiz

namespace globequiz::sim {

// The fixed set of seeded games of `globequiz-sim --bench`: every kind of player, with and
// without trips to the background and subject groups switched off. Their traces, taken
// together, are the game's behaviour in one number: any change to what the engine does in
// these games changes the digest.
struct BenchResult {
    std::uint64_t digest = 0;  // 64-bit FNV-1a over the bytes of every run's trace, in order
    int games = 0;
    std::int64_t ticks = 0;
    double seconds = 0;  // wall time of the games themselves, without loading the pictures
    std::string error;   // empty when every run played all its games with every check passing
};

BenchResult run_bench(ContentSource& content, const PictureFiles* pictures);

// The digest as 16 lower-case hexadecimal digits, as the committed digest file holds it.
std::string digest_text(std::uint64_t digest);

}  // namespace globequiz::sim
