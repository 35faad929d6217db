#include "shell/shell_scripts.h"

#include <string>

#include "names/piece_names.h"
#include "shell/core.h"
#include "shell/positions.h"

namespace globequiz {

namespace {

constexpr int kQuestionClockRepeat = 30;
constexpr int kGameClockRepeat = 120;
constexpr Millis kClockPeriod = 1000;

void question_clock_tick(Core& e) {
    AppState& s = e.state();
    s.fl_SecondsToCountDown_3 -= 1;
    if (s.fl_SecondsToCountDown_3 < 1) {
        // Question time-out: the assessment ends answer capture.
        s.fl_SecondsToCountDown_3 = 0;
        e.question_clock().stop();
        e.sequence().play_from(pos::kAssessment);
    }
}

void game_clock_tick(Core& e) {
    AppState& s = e.state();
    s.fl_SecondsToCountDown_4 -= 1;
    e.view().set_text(piece::TimerMovXB_timer, std::to_string(s.fl_SecondsToCountDown_4));
    if (s.fl_SecondsToCountDown_4 < 1) {
        s.gameend = true;
        e.game_clock().stop();
        e.game_clock().reset();
        e.sequence().play_from(pos::kAssessment);
    }
}

// Losing the foreground: the three tests are made one after the other.
void halt(Core& e) {
    AppState& s = e.state();
    if (s.splash)
        e.sequence().stop_at(pos::kMainMenu);
    if (s.endquestion)
        e.sequence().stop_at(pos::kAnswerPauseEnd);
    if (s.timerrun) {
        // A clock that was stopped (an assessment, an answer pause) stays stopped on regain.
        s.game_clock_halted = s.game_clock_halted || e.game_clock().running();
        s.question_clock_halted = s.question_clock_halted || e.question_clock().running();
        e.game_clock().stop();
        e.question_clock().stop();
    }
}

void restart(Core& e) {
    AppState& s = e.state();
    if (s.endquestion)
        e.sequence().play_from(pos::kNextQuestion);
    if (s.timerrun) {
        if (s.game_clock_halted)
            e.game_clock().start();
        if (s.question_clock_halted)
            e.question_clock().start();
    }
    s.game_clock_halted = false;
    s.question_clock_halted = false;
}

void startup_defaults(Core& e) {
    // Sizes of the tables and start values of every field.
    e.state() = AppState{};
    e.on_foreground([&e] { halt(e); }, [&e] { restart(e); });
    AppState& s = e.state();
    s.fl_CountDownTimerInstance_3 =
        &e.timers().create(kClockPeriod, kQuestionClockRepeat, [&e] { question_clock_tick(e); });
    s.fl_CountDownTimerInstance_4 =
        &e.timers().create(kClockPeriod, kGameClockRepeat, [&e] { game_clock_tick(e); });
}

}  // namespace

void install_shell_scripts(Core& engine) {
    ScreenSequence& seq = engine.sequence();
    seq.set_script(pos::kStartup, [&engine] { startup_defaults(engine); });
}

}  // namespace globequiz
