#pragma once

#include <array>
#include <string_view>

#include "names/piece_names.h"

namespace globequiz {

// The four answers of a question sit in slots 1 to 4, buttons A to D; entry 0 of each table
// is no slot (no answer given).
// The answer buttons.
inline constexpr std::array<std::string_view, 5> kAnswerButtons{"", piece::ButtonA, piece::ButtonB,
                                                                piece::ButtonC, piece::ButtonD};
// The text field of each answer button.
inline constexpr std::array<std::string_view, 5> kAnswerTexts{
    "", piece::ButtonA_Buttontext_AnswerText, piece::ButtonB_Buttontext_AnswerText,
    piece::ButtonC_Buttontext_AnswerText, piece::ButtonD_Buttontext_AnswerText};
// The glow of each answer button, shown while it is pressed.
inline constexpr std::array<std::string_view, 5> kAnswerGlows{
    "", piece::ButtonA_glowx, piece::ButtonB_glowx, piece::ButtonC_glowx, piece::ButtonD_glowx};
// The question's text.
inline constexpr std::string_view kQuestionText = piece::QuestionXX_questiontexx;

}  // namespace globequiz
