#include "screens/screen_scripts.h"

#include "shell/engine.h"

namespace globequiz {

namespace {

void main_menu(Engine& e) {
    AppState& s = e.state();
    s.splash = false;
    s.gameend = false;
    e.sequence().stop();
}

}  // namespace

void install_screen_scripts(Engine& engine) {
    engine.sequence().set_script(15, [&engine] { main_menu(engine); });
}

}  // namespace globequiz
