#include "shell/host_interface.h"

#include <cassert>

#include "shell/positions.h"

namespace globequiz {

Screen screen_at(int position) {
    for (const pos::ScreenPositions& p : pos::kScreenPositions) {
        if (position >= p.first && position <= p.last)
            return p.screen;
    }
    assert(false && "the sequence has no position outside kScreenPositions");
    return Screen::loading;
}

std::string_view assessment_name(Assessment result) {
    switch (result) {
        case Assessment::correct:
            return "correct";
        case Assessment::wrong:
            return "wrong";
        case Assessment::question_timeout:
            return "question_timeout";
        case Assessment::game_timeout:
            return "game_timeout";
    }
    return "?";
}

}  // namespace globequiz
