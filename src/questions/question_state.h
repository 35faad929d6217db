#pragma once

#include <string>
#include <vector>

namespace globequiz {

// The current question and the generators' working fields.
struct QuestionState {
    int questionnumber = 1;  // number of the current question within the game
    int questiontype = 0;    // type of the current question, 1-15
    int questiontypex = 0;   // its statistics category, 0-10
    std::string questiontext;
    std::vector<std::string> answers;   // slots 1-4 = ButtonA-ButtonD (six created)
    std::vector<std::string> answersx;  // a second key per slot
    int answer = 0;                     // slot of the correct answer, 1-4
    int randomA = 0, randomB = 0, randomD = 0, randomE = 0;
    int searchnum = 0;
    int whilex = 0;

    // Working fields of particular generators.
    int continentnum = 0;         // index of the asked nation's continent, 0 if not found
    std::string olympictype;      // "Winter " for a Winter Games row, else empty
    std::vector<int> answerspop;  // the four numbers of a Roman numeral question
    std::string roman;            // working value of the numeral conversion
};

}  // namespace globequiz
