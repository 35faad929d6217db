#pragma once

#include <cstdint>

namespace globequiz {

// A source of uniform reals in [0, 1). Every random choice of the game goes through one,
// so a seeded source reproduces a whole run on every platform and standard library.
class UniformSource {
  public:
    virtual ~UniformSource() = default;
    // Returns a uniform real u with 0 <= u < 1.
    virtual double next_unit() = 0;
};

// xoshiro256** seeded through splitmix64: small, fast and identical everywhere.
class Xoshiro256 final : public UniformSource {
  public:
    explicit Xoshiro256(std::uint64_t seed);

    std::uint64_t next_u64();
    // 53 random bits scaled into [0, 1): every value is exactly representable.
    double next_unit() override;

  private:
    std::uint64_t s_[4];
};

// A uniform whole number from min to max, both included: floor(u * (max - min + 1)) + min.
// Needs min <= max.
std::int32_t randRange(UniformSource& source, std::int32_t min, std::int32_t max);

}  // namespace globequiz
