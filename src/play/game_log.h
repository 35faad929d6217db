#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "shell/host_interface.h"

namespace globequiz {

// One question of the game, as it was asked and assessed.
struct LoggedQuestion {
    int number = 0;    // within the game, from 1
    int type = 0;      // question type 1-15
    int category = 0;  // statistics category 0-10
    std::string question;
    // The numbered picture shown with the question (set and number), if it had one.
    std::optional<std::string> picture_set;
    int picture = 0;
    std::array<std::string, 4> answers;  // buttons A-D
    int picked = 0;                      // slot tapped 1-4, 0 when the question timed out
    int correct = 0;                     // slot of the right answer 1-4
    // correct, wrong, question_timeout or game_timeout (the last question, cut off).
    Assessment outcome = Assessment::question_timeout;
    int points = 0;  // what the answer scored

    bool timed_out() const {
        return outcome == Assessment::question_timeout || outcome == Assessment::game_timeout;
    }
    const std::string& picked_answer() const;  // empty when none was picked
    const std::string& correct_answer() const {
        return answers[static_cast<std::size_t>(correct - 1)];
    }
};

// Every question of the game under way or just ended, in the order asked, one entry per
// assessment. Game start empties it; it lasts until then, so game over and the screens
// reached from it read the whole game.
struct GameLog {
    std::vector<LoggedQuestion> questions;
};

inline const std::string& LoggedQuestion::picked_answer() const {
    static const std::string none;
    return picked == 0 ? none : answers[static_cast<std::size_t>(picked - 1)];
}

}  // namespace globequiz
