#pragma once

#include "names/answer_slots.h"

namespace globequiz {

class Core;
struct QuestionState;

// Loading stage 1: the current question's lists, six empty texts each.
void create_question_lists(QuestionState& state);

// The last step of every generator: shows the question text and the four answers, starts
// the question clock and holds the sequence at the generator's position.
void question_start(Core& engine);

}  // namespace globequiz
