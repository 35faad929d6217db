#pragma once

namespace globequiz {

class Engine;

// The main menu and the side screens.
void install_screen_scripts(Engine& engine);

}  // namespace globequiz
