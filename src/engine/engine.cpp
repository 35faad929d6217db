#include "engine/engine.h"

#include <algorithm>
#include <cassert>

#include "engine/engine_internals.h"
#include "engine/loading_stages.h"
#include "play/game_log.h"
#include "play/play_scripts.h"
#include "play/play_state.h"
#include "play/subject_groups.h"
#include "questions/asked_lists.h"
#include "questions/generators.h"
#include "questions/question_start.h"
#include "questions/question_state.h"
#include "questions/question_types.h"
#include "records/achievements.h"
#include "records/records.h"
#include "records/statistics.h"
#include "screens/daily.h"
#include "screens/game_over.h"
#include "screens/review.h"
#include "screens/screen_scripts.h"
#include "screens/screen_state.h"
#include "shell/core.h"
#include "shell/positions.h"
#include "shell/shell_scripts.h"
#include "shell/shell_state.h"

namespace globequiz {

Core& internals(Engine& engine) {
    return *engine.core_;
}

Engine::Engine(EngineServices services, EngineOptions options)
    : core_(std::make_unique<Core>(services, options)) {
    Core& core = *core_;
    // Each subsystem's state, owned here at the root and reached by the scripts that use it.
    StateParts& parts = core.parts();
    parts.add<PlayState>();
    parts.add<GameLog>();
    parts.add<QuestionState>();
    parts.add<AskedLists>();
    parts.add<SubjectGroupState>();
    parts.add<SplashState>();
    parts.add<RecordsState>();
    parts.add<AchievementState>();
    parts.add<GameOverState>();
    parts.add<StatisticsState>();
    parts.add<DailyState>();
    install_shell_scripts(core);
    install_loading_stages(core);
    install_play_scripts(core);
    install_screen_scripts(core);
    game_over::install(core);
    review::install(core);
    achievements::install_screens(core);
    if (options.question_generators)
        install_question_generators(core);
}

Engine::~Engine() = default;

void Engine::launch() {
    core_->launch();
    last_shown_ = core_->shown();
    if (EngineObserver* observer = core_->observer())
        observer->position_shown(last_shown_);
}

void Engine::run_tick() {
    // charged_ is below one tick: frame() runs every whole tick of the backlog.
    core_->advance_time(kTickMillis - charged_);
    charged_ = 0;
    core_->display_tick();
    report_position();
}

void Engine::report_position() {
    const int shown = core_->shown();
    if (shown != last_shown_) {
        last_shown_ = shown;
        if (EngineObserver* observer = core_->observer())
            observer->position_shown(shown);
    }
    const Overlay overlay = core_->shell().overlay;
    if (overlay != last_overlay_) {
        last_overlay_ = overlay;
        if (EngineObserver* observer = core_->observer())
            observer->overlay_shown(overlay);
    }
}

int Engine::frame(Millis elapsed) {
    assert(core_->launched() && "frames begin after launch");
    backlog_ += std::clamp<Millis>(elapsed, 0, kLongestFrame);
    int ran = 0;
    while (backlog_ >= kTickMillis) {
        backlog_ -= kTickMillis;
        run_tick();
        ++ran;
    }
    return ran;
}

std::optional<Millis> Engine::next_due() const {
    const Millis to_tick = kTickMillis - backlog_;
    if (core_->sequence().playing())
        return to_tick;
    if (const auto clock_tick = core_->timers().next_tick_at()) {
        // Clocks move on in whole display ticks, so the frame that delivers a clock tick
        // is the first whose tick reaches it.
        const Millis wait = *clock_tick - (core_->timers().now() - charged_);
        return std::min(kLongestWait,
                        to_tick + std::max<Millis>(0, (wait - 1) / kTickMillis * kTickMillis));
    }
    return std::nullopt;
}

void Engine::charge_backlog() {
    if (backlog_ > charged_) {
        core_->advance_time(backlog_ - charged_);
        charged_ = backlog_;
    }
}

// A touch on a stopped screen moves to its target at once (the medal detail, the main menu
// after game over): that screen is reported then, not at the next tick, and is reported
// even when another touch leaves it before a tick runs.
bool Engine::tap(std::string_view control) {
    charge_backlog();
    const bool taken = core_->tap(control);
    report_position();
    return taken;
}

bool Engine::touch_down(std::string_view control) {
    charge_backlog();
    const bool taken = core_->touch_down(control);
    report_position();
    return taken;
}

bool Engine::takes(std::string_view control) const {
    return !core_->error() && core_->controls().attached(control, Controls::Touch::tap);
}

std::vector<std::string> Engine::controls_taking() const {
    return core_->controls().attached_controls();
}

bool Engine::takes_touch_down(std::string_view control) const {
    return !core_->error() && core_->controls().attached(control, Controls::Touch::touch_down);
}

bool Engine::replace_question() {
    Core& core = *core_;
    const int shown = core.shown();
    if (core.error() || shown < pos::question(1) || shown > pos::question(kQuestionTypes) ||
        core.sequence().playing() || !takes(kAnswerButtons[1]))
        return false;
    charge_backlog();
    core.question_clock().stop();
    core.question_clock().reset();
    core.shell().fl_SecondsToCountDown_3 = 30;
    core.sequence().play_from(pos::kQuestionSelect);
    report_position();
    return true;
}

void Engine::lose_foreground() {
    charge_backlog();
    core_->lose_foreground();
    report_position();
}

void Engine::regain_foreground() {
    // The clocks were stopped for the backlog's time away: it is never given to them.
    charged_ = backlog_;
    core_->regain_foreground();
    report_position();
}

Screen Engine::screen() const {
    return screen_at(core_->shown());
}

Overlay Engine::overlay() const {
    return core_->shell().overlay;
}

const View& Engine::view() const {
    return core_->view();
}

Engine::ClockReading Engine::question_clock() const {
    const ShellState& s = core_->shell();
    ClockReading reading;
    reading.seconds = s.fl_SecondsToCountDown_3;
    if (const CountdownTimer* clock = s.fl_CountDownTimerInstance_3; clock && clock->running()) {
        reading.running = true;
        const Millis left = clock->due() - core_->timers().now();
        reading.second_gone = std::clamp(
            1.0 - static_cast<double>(left) / static_cast<double>(clock->period()), 0.0, 1.0);
    }
    return reading;
}

const std::optional<std::string>& Engine::error() const {
    return core_->error();
}

std::vector<ReviewEntry> Engine::review() const {
    return review::entries(core_->part<GameLog>());
}

void Engine::set_observer(EngineObserver* observer) {
    core_->set_observer(observer);
}

}  // namespace globequiz
