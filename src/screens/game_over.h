#pragma once

#include <cstdint>
#include <string>

namespace globequiz {

class Core;

struct GameOverState {
    std::string titlename;  // rank title of the game just ended
    // Set by the review on its way back: game over then offers its buttons again and
    // leaves its summary, new bests and records as the game left them.
    bool back_from_review = false;
};

namespace game_over {

// The rank title of a total score: each threshold counts only when the score is above it.
std::string rank_title(std::int32_t totalscore);

// The game-over position (136).
void install(Core& engine);

}  // namespace game_over
}  // namespace globequiz
