#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "questions/question_types.h"

namespace globequiz {

// Scheduler and per-game fields of game play.
struct PlayState {
    int questiontypeNumber = kQuestionTypes;  // number of question types
    std::vector<int> questionsspread;         // spread list, entries 1-15 used (20 created)
    std::vector<int> questionpush;            // opening list, entries 1-5 used
    std::vector<int> qutypeconvert;           // statistics category of each type, entries 1-15
    int jump = 0;                             // position of the current question, 46 + type
    bool finishx = false;                     // ends the draw loop of question select

    std::int32_t totalscore = 0;
    int answersinarowcount = 0;  // current run of correct answers
    int answerscount = 0;        // correct answers in this game
    int answergiven = 0;         // slot tapped, 0 = none
    // The longest run on record when the game started: the run record is raised during
    // the game, so game over tells a run this game beat by this.
    std::int32_t highestanswersrowbefore = 0;
    // Per statistics category 1-10 in this game (entry 0 is never counted).
    std::vector<int> qutypeansweredcorrect, qutypeansweredwrong, qutypeansweredscore;
};

}  // namespace globequiz
