#include "records/game_over.h"

#include "shell/engine.h"

namespace globequiz {

namespace {

void game_over(Engine& e) {
    e.game_clock().stop();
    e.game_clock().reset();
    e.question_clock().stop();
    e.question_clock().reset();
    e.state().timerrun = false;
    e.sequence().stop();
}

}  // namespace

void install_game_over(Engine& engine) {
    engine.sequence().set_script(136, [&engine] { game_over(engine); });
}

}  // namespace globequiz
