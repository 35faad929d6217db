#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "names/piece_names.h"
#include "records/records.h"

namespace globequiz {

class Core;

namespace achievements {
// One chain for each medal of the achievements screen.
inline constexpr int kChains = static_cast<int>(piece::numbered::medalsx.size());
inline constexpr int kLevels = 10;
}  // namespace achievements

// Threshold tables and medal levels of the achievement chains, chain n at entry n - 1.
// Levels live in memory only and are recomputed from the counters.
struct AchievementState {
    std::array<std::vector<int>, achievements::kChains> thresholds;
    std::array<int, achievements::kChains> medals{};  // each chain's level, 0 to kLevels
    int choosemedal = 0;  // the chain the medal detail screen shows, 0 until a medal is touched
};

namespace achievements {

// One chain: its caption, counter, thresholds, level and the texts of its detail screen.
struct Chain {
    std::string_view caption;
    std::int32_t RecordsState::*counter;
    std::string_view title_prefix;
    std::string_view middle;
    std::string_view tail;
    std::array<int, kLevels + 1> table;
};

// The chains in screen order (chain n is entry n - 1).
const std::array<Chain, kChains>& chains();

// At the splash position: the threshold tables filled, every level 0, choosemedal 0.
void set_up(AchievementState& state);

// Sets every chain's level to the highest threshold its counter has reached.
void compute_levels(AchievementState& state, const RecordsState& records);

// The text of the medal detail screen's box for a chain at a level.
std::string level_text(const Chain& chain, int level);

// The achievements (137) and medal detail (138) screens.
void install_screens(Core& engine);

}  // namespace achievements
}  // namespace globequiz
