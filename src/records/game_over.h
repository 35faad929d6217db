#pragma once

namespace globequiz {

class Engine;

// The game-over position (136).
void install_game_over(Engine& engine);

}  // namespace globequiz
