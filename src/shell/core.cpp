#include "shell/core.h"

#include <cassert>
#include <utility>

#include "catalogue/catalogue.h"
#include "catalogue/catalogue_loader.h"
#include "shell/shell_state.h"

namespace globequiz {

Core::Core(EngineServices services, EngineOptions options)
    : services_(services),
      options_(options),
      shell_(std::make_unique<ShellState>()),
      catalogue_(std::make_unique<Catalogue>()) {}

Core::~Core() = default;

void Core::load_catalogue_stage(int stage) {
    if (services_.loaded_catalogue) {
        // Tables loaded whole already: they stand in for all five stages at the first.
        *catalogue_ = std::move(*services_.loaded_catalogue);
        services_.loaded_catalogue.reset();
        return;
    }
    if (services_.content == nullptr || startup_error_ || (stage > 1 && !loader_))
        return;
    if (stage == 1)
        loader_ = std::make_unique<CatalogueLoader>(*services_.content, MarkerCounts{},
                                                    services_.pictures);
    if (auto error = loader_->run_stage(stage, *catalogue_))
        fail_startup(error->text());
    if (stage == 5)
        loader_.reset();  // nothing is kept once the tables are filled
}

void Core::reset_state() {
    *shell_ = ShellState{};
    random_ = nullptr;
    parts_.reset();
    *catalogue_ = Catalogue{};
}

void Core::launch() {
    assert(!launched_ && "the app launches once");
    launched_ = true;
    sequence_.start(ScreenSequence::kFirstPosition);
}

int Core::display_tick() {
    if (error())
        return sequence_.current();
    return sequence_.tick();
}

void Core::advance_time(Millis elapsed) {
    if (!error())
        timers_.advance(elapsed);
}

bool Core::tap(std::string_view control) {
    return !error() && controls_.deliver(control, Controls::Touch::tap);
}

bool Core::touch_down(std::string_view control) {
    return !error() && controls_.deliver(control, Controls::Touch::touch_down);
}

void Core::lose_foreground() {
    if (lose_foreground_ && !error())
        lose_foreground_();
}

void Core::regain_foreground() {
    if (regain_foreground_ && !error())
        regain_foreground_();
}

void Core::on_foreground(std::function<void()> lose, std::function<void()> regain) {
    lose_foreground_ = std::move(lose);
    regain_foreground_ = std::move(regain);
}

void Core::fail_startup(std::string message) {
    if (!startup_error_)
        startup_error_ = std::move(message);
    sequence_.stop();
}

void Core::fail(std::string message) {
    if (!error())
        play_error_ = std::move(message);
    sequence_.stop();
    if (shell_->fl_CountDownTimerInstance_3)
        question_clock().stop();
    if (shell_->fl_CountDownTimerInstance_4)
        game_clock().stop();
}

CountdownTimer& Core::question_clock() {
    assert(shell_->fl_CountDownTimerInstance_3 && "the clocks are created at position 1");
    return *shell_->fl_CountDownTimerInstance_3;
}

CountdownTimer& Core::game_clock() {
    assert(shell_->fl_CountDownTimerInstance_4 && "the clocks are created at position 1");
    return *shell_->fl_CountDownTimerInstance_4;
}

}  // namespace globequiz
