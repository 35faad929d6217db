#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/asked_list.h"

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

    // What the game under way has asked, so that no question comes up twice in one game,
    // not even after an asked list was renewed during it: each question's text with the
    // picture it showed, and each row drawn from an asked list.
    std::set<std::string> gamequestions;
    std::set<std::pair<const AskedList*, int>> gamerows;
    const AskedList* drawnlist = nullptr;  // the list and row the question was drawn from
    int drawnrow = 0;
    int questionredraws = 0;        // questions built again this time because they repeated
    bool questionrepeated = false;  // the question just built was asked before in this game

    // Expert questions (the categories screen's switch, off at launch): wrong answers are
    // drawn near the right one. Like the subject groups, it holds until the app ends.
    bool expertquestions = false;
};

// The line that says whether expert questions are on: the categories screen's switch and the
// game-over summary show it.
inline const char* expert_questions_line(bool on) {
    return on ? "Expert questions: on" : "Expert questions: off";
}

}  // namespace globequiz
