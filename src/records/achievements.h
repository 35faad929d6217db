#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "records/records.h"

namespace globequiz {

class Core;

// Threshold tables and medal levels of the twelve achievement chains. Levels live in
// memory only and are recomputed from the counters.
struct AchievementState {
    std::vector<int> scoreachievements, answersachievements, answersinarowachievements,
        flagsachievements, moneyachievements, peopleachievements, landmarksachievements,
        citiesachievements, latitudesachievements, countriesachievements, alliancesachievements,
        olympicsachievements;
    int scoremedal = 0, answersmedal = 0, answersinarowmedal = 0, flagsmedal = 0, moneymedal = 0,
        peoplemedal = 0, landmarksmedal = 0, citiesmedal = 0, latitudesmedal = 0,
        countriesmedal = 0, alliancesmedal = 0, olympicsmedal = 0;
    int choosemedal = 0;  // the chain the medal detail screen shows, 0 until a medal is touched
};

namespace achievements {

inline constexpr int kChains = 12;
inline constexpr int kLevels = 10;

// One chain: its caption, counter, thresholds, level and the texts of its detail screen.
struct Chain {
    std::string_view caption;
    std::int32_t RecordsState::*counter;
    std::vector<int> AchievementState::*thresholds;
    int AchievementState::*medal;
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
