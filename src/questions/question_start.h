#pragma once

#include <cstddef>
#include <optional>

#include "names/answer_slots.h"
#include "shell/host_interface.h"

namespace globequiz {

class Core;
struct QuestionState;

// Loading stage 1: the current question's lists, six empty texts each.
void create_question_lists(QuestionState& state);

// Questions built again, at most, when each repeats one asked earlier in the game; the one
// built last is then shown, repeat or not.
inline constexpr int kRepeatRedraws = 100;

// Questions of one game kept distinct. A person (a second or more a question) never asks
// this many in 120 seconds; a machine answering in a frame asks thousands, more than the
// small tables hold texts, and would pay every redraw on each of them.
inline constexpr std::size_t kQuestionsKeptDistinct = 150;

// The last step of every generator: shows the question text and the four answers, starts
// the question clock and holds the sequence at the generator's position. A question this
// game has asked already (the same text and picture, or a row drawn again from the same
// asked list) is not shown: questionrepeated is set for the generator to be run again.
void question_start(Core& engine);

// The numbered picture the current question shows, if its type shows one.
std::optional<QuestionPicture> question_picture(Core& engine);

// Game start: the new game has asked nothing yet.
void forget_game_questions(QuestionState& state);

}  // namespace globequiz
