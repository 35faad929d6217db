#pragma once

namespace globequiz {

class Engine;

// The splash screen, main menu, categories screen and side screens.
void install_screen_scripts(Engine& engine);

namespace screens {
// Loading stage 1: the ten splash tiles and the background.
void set_up_splash(Engine& engine);
// The splash position (7): records load, achievements set-up, "Press to start".
void splash_position(Engine& engine);

void install_splash(Engine& engine);
void install_main_menu(Engine& engine);
void install_categories(Engine& engine);
void install_side_screens(Engine& engine);
}  // namespace screens

}  // namespace globequiz
