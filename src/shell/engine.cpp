#include "shell/engine.h"

#include <cassert>
#include <utility>

#include "catalogue/catalogue_loader.h"
#include "play/play_scripts.h"
#include "questions/generators.h"
#include "records/achievements.h"
#include "records/game_over.h"
#include "screens/screen_scripts.h"
#include "shell/shell_scripts.h"

namespace globequiz {

Engine::Engine(EngineServices services, EngineOptions options)
    : services_(services), options_(options) {
    install_shell_scripts(*this);
    install_play_scripts(*this);
    install_screen_scripts(*this);
    game_over::install(*this);
    achievements::install_screens(*this);
    if (options_.question_generators)
        install_question_generators(*this);
}

Engine::~Engine() = default;

void Engine::load_catalogue_stage(int stage) {
    if (services_.content == nullptr || startup_error_)
        return;
    if (stage == 1)
        loader_ = std::make_unique<CatalogueLoader>(*services_.content);
    if (auto error = loader_->run_stage(stage, state_))
        fail_startup(error->text());
    if (stage == 5)
        loader_.reset();  // nothing is kept once the tables are filled
}

void Engine::launch() {
    assert(!launched_ && "the app launches once");
    launched_ = true;
    sequence_.start(ScreenSequence::kFirstPosition);
}

int Engine::display_tick() {
    return sequence_.tick();
}

void Engine::advance_time(Millis elapsed) {
    timers_.advance(elapsed);
}

bool Engine::tap(std::string_view control) {
    return controls_.deliver(control, Controls::Touch::tap);
}

bool Engine::touch_down(std::string_view control) {
    return controls_.deliver(control, Controls::Touch::touch_down);
}

void Engine::lose_foreground() {
    if (lose_foreground_)
        lose_foreground_();
}

void Engine::regain_foreground() {
    if (regain_foreground_)
        regain_foreground_();
}

void Engine::on_foreground(std::function<void()> lose, std::function<void()> regain) {
    lose_foreground_ = std::move(lose);
    regain_foreground_ = std::move(regain);
}

void Engine::fail_startup(std::string message) {
    if (!startup_error_)
        startup_error_ = std::move(message);
    sequence_.stop();
}

CountdownTimer& Engine::question_clock() {
    assert(state_.fl_CountDownTimerInstance_3 && "the clocks are created at position 1");
    return *state_.fl_CountDownTimerInstance_3;
}

CountdownTimer& Engine::game_clock() {
    assert(state_.fl_CountDownTimerInstance_4 && "the clocks are created at position 1");
    return *state_.fl_CountDownTimerInstance_4;
}

}  // namespace globequiz
