#pragma once

#include <string>
#include <vector>

namespace globequiz {

// The current question and the generators' working fields.
struct QuestionState {
    std::string questiontext;
    std::vector<std::string> answers;   // slots 1-4 = ButtonA-ButtonD (six created)
    std::vector<std::string> answersx;  // a second key per slot
    int answer = 0;                     // slot of the correct answer, 1-4
    int randomA = 0, randomB = 0, randomC = 0, randomD = 0, randomE = 0;
    int searchnum = 0;
    int whilex = 0;
};

}  // namespace globequiz
