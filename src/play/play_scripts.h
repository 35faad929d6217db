#pragma once

namespace globequiz {

class Core;
struct PlayState;

// Game start (44), question select (45), assessment (90), the answer pause (91-134), next
// question (135), the answer buttons and the in-game menu button.
void install_play_scripts(Core& engine);

// Loading stage 1: the opening list, the statistics categories, the spread list and the
// per-category tallies.
void create_play_lists(PlayState& state);

namespace play {
void install_scheduler(Core& engine);
void install_assessment(Core& engine);
// Attaches the four answer buttons' handlers (answer capture opens).
void attach_answer_buttons(Core& engine);
void detach_answer_buttons(Core& engine);
// The in-game menu button's handler, attached at game start.
void attach_menu_button(Core& engine);
}  // namespace play

}  // namespace globequiz
