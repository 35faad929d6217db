#pragma once

#include <string>
#include <vector>

#include "shell/host_interface.h"

namespace globequiz {

class Core;
struct GameLog;

namespace review {

// The review's entries for a game's log, in the order the questions were asked.
std::vector<ReviewEntry> entries(const GameLog& log);

// The line over the list: how many questions, how many right, the points.
std::string summary(const GameLog& log);

// The review screen (its position), reached from game over and leaving back to it.
void install(Core& engine);

}  // namespace review
}  // namespace globequiz
