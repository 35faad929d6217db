#pragma once

namespace globequiz {

class Engine;

// Attaches the fifteen question generators to their positions, 46 + question type.
void install_question_generators(Engine& engine);

namespace questions {
// One per family; each attaches the generators of its question types.
void install_flag_questions(Engine& engine);        // types 1, 2 and 8
void install_landmark_questions(Engine& engine);    // type 3
void install_people_questions(Engine& engine);      // type 4
void install_capital_questions(Engine& engine);     // type 5
void install_currency_questions(Engine& engine);    // type 6
void install_coordinate_questions(Engine& engine);  // type 7
void install_nation_questions(Engine& engine);      // types 9 and 10
void install_sports_questions(Engine& engine);      // type 11
void install_study_questions(Engine& engine);       // type 12
void install_alliance_questions(Engine& engine);    // types 13 and 14
void install_general_questions(Engine& engine);     // type 15
}  // namespace questions

}  // namespace globequiz
