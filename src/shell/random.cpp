#include "shell/random.h"

#include <cassert>
#include <cmath>

namespace globequiz {

namespace {

std::uint64_t splitmix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

Xoshiro256::Xoshiro256(std::uint64_t seed) {
    for (auto& word : s_)
        word = splitmix64(seed);
}

std::uint64_t Xoshiro256::next_u64() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

double Xoshiro256::next_unit() {
    return static_cast<double>(next_u64() >> 11) * 0x1.0p-53;
}

std::int32_t randRange(UniformSource& source, std::int32_t min, std::int32_t max) {
    assert(min <= max && "randRange needs min <= max");
    const double u = source.next_unit();
    const double span = static_cast<double>(max) - static_cast<double>(min) + 1.0;
    auto offset = static_cast<std::int64_t>(std::floor(u * span));
    // A source that breaks its contract (u == 1) must still not step outside the range.
    if (offset >= static_cast<std::int64_t>(span))
        offset = static_cast<std::int64_t>(span) - 1;
    return static_cast<std::int32_t>(min + offset);
}

}  // namespace globequiz
