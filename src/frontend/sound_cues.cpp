#include "frontend/sound_cues.h"

namespace globequiz::frontend {

std::string_view effect_name(Effect effect) {
    switch (effect) {
        case Effect::tap:
            return "tap";
        case Effect::right:
            return "right";
        case Effect::wrong:
            return "wrong";
        case Effect::time_out:
            return "timeout";
        case Effect::tick:
            return "tick";
        case Effect::game_over:
            return "gameover";
        case Effect::medal:
            return "medal";
    }
    return "tap";
}

}  // namespace globequiz::frontend
