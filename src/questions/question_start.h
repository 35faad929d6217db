#pragma once

#include "names/answer_slots.h"

namespace globequiz {

class Core;
struct QuestionState;

// Loading stage 1: the current question's lists, six empty texts each.
void create_question_lists(QuestionState& state);

// Questions built again, at most, when each repeats one asked earlier in the game; the one
// built last is then shown, repeat or not.
inline constexpr int kRepeatRedraws = 100;

// The last step of every generator: shows the question text and the four answers, starts
// the question clock and holds the sequence at the generator's position. A question this
// game has asked already (the same text and picture, or a row drawn again from the same
// asked list) is not shown: questionrepeated is set for the generator to be run again.
void question_start(Core& engine);

// Game start: the new game has asked nothing yet.
void forget_game_questions(QuestionState& state);

}  // namespace globequiz
