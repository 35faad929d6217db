#pragma once

namespace globequiz {

class Core;

// The splash screen, main menu, categories screen and side screens.
void install_screen_scripts(Core& engine);

namespace screens {
// Loading stage 1: the ten splash tiles and the background.
void set_up_splash(Core& engine);
// The splash position (7): records load, achievements set-up, "Press to start".
void splash_position(Core& engine);

// Shows the sound switch as the device's store keeps it (picture 1 on, 2 off), so that
// hosts know from the splash position on whether to play sound.
void show_sound_switch(Core& engine);

// Sets expert questions on or off as the device's store keeps them (off when it holds
// nothing), and its switch to match, at the splash position, before any game.
void load_expert_setting(Core& engine);

void install_splash(Core& engine);
void install_main_menu(Core& engine);
void install_categories(Core& engine);
void install_side_screens(Core& engine);
void install_statistics_screen(Core& engine);
}  // namespace screens

}  // namespace globequiz
