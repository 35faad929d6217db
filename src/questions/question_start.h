#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace globequiz {

class Core;
struct AppState;

// The answer buttons, slot 1 to slot 4.
inline constexpr std::array<std::string_view, 5> kAnswerButtons{"", "ButtonA", "ButtonB", "ButtonC",
                                                                "ButtonD"};
// The text field of each answer button.
inline constexpr std::array<std::string_view, 5> kAnswerTexts{
    "", "ButtonA.Buttontext.AnswerText", "ButtonB.Buttontext.AnswerText",
    "ButtonC.Buttontext.AnswerText", "ButtonD.Buttontext.AnswerText"};
inline constexpr std::string_view kQuestionText = "QuestionXX.questiontexx";

// Loading stage 1: the current question's lists, six empty texts each.
void create_question_lists(AppState& state);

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

// Game start: the new game has asked nothing yet.
void forget_game_questions(AppState& state);

}  // namespace globequiz
