#include "shell/random.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace globequiz {
namespace {

// A source that replays fixed values, to pin the edges of the mapping.
class FixedSource final : public UniformSource {
  public:
    explicit FixedSource(std::vector<double> values) : values_(std::move(values)) {}
    double next_unit() override { return values_.at(next_++ % values_.size()); }

  private:
    std::vector<double> values_;
    std::size_t next_ = 0;
};

TEST(RandRange, MapsTheUnitIntervalOntoTheWholeRangeInclusive) {
    struct Case {
        double u;
        int min, max, expected;
    };
    const Case cases[] = {
        {0.0, 1, 4, 1},         {0.2499999, 1, 4, 1},
        {0.25, 1, 4, 2},        {0.9999999, 1, 4, 4},
        {0.0, 1, 1, 1},         {0.9999999, 1, 1, 1},
        {0.5, 182, 4999, 2591}, {0.9999999999, 182, 4999, 4999},
        {0.0, -3, 3, -3},       {0.999, -3, 3, 3},
    };
    for (const Case& c : cases) {
        FixedSource source({c.u});
        EXPECT_EQ(randRange(source, c.min, c.max), c.expected)
            << "u=" << c.u << " [" << c.min << ", " << c.max << "]";
    }
}

TEST(RandRange, DrawsEveryValueWithEqualChance) {
    Xoshiro256 source(20261223);
    std::array<int, 5> counts{};
    constexpr int kDraws = 400000;
    for (int i = 0; i < kDraws; ++i)
        ++counts.at(randRange(source, 1, 4));
    EXPECT_EQ(counts[0], 0);
    // Chi-square with 3 degrees of freedom: 16.27 is the 0.1 % critical value.
    double chi = 0;
    for (int v = 1; v <= 4; ++v) {
        const double diff = counts[v] - kDraws / 4.0;
        chi += diff * diff / (kDraws / 4.0);
    }
    EXPECT_LT(chi, 16.27);
}

TEST(Xoshiro256, ASeedReproducesItsSequenceAndSeedsDiffer) {
    Xoshiro256 a(7), b(7), c(8);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const double x = a.next_unit();
        EXPECT_EQ(x, b.next_unit());
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
        differs = differs || x != c.next_unit();
    }
    EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace globequiz
