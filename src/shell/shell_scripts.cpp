#include "shell/shell_scripts.h"

#include <string>

#include "names/piece_names.h"
#include "shell/core.h"
#include "shell/positions.h"
#include "shell/shell_state.h"

namespace globequiz {

namespace {

constexpr int kQuestionClockRepeat = 30;
constexpr int kGameClockRepeat = 120;
constexpr Millis kClockPeriod = 1000;

void question_clock_tick(Core& e) {
    ShellState& shell = e.shell();
    shell.fl_SecondsToCountDown_3 -= 1;
    if (shell.fl_SecondsToCountDown_3 < 1) {
        // Question time-out: the assessment ends answer capture.
        shell.fl_SecondsToCountDown_3 = 0;
        e.question_clock().stop();
        e.sequence().play_from(pos::kAssessment);
    }
}

void game_clock_tick(Core& e) {
    ShellState& shell = e.shell();
    shell.fl_SecondsToCountDown_4 -= 1;
    e.view().set_text(piece::TimerMovXB_timer, std::to_string(shell.fl_SecondsToCountDown_4));
    if (shell.fl_SecondsToCountDown_4 < 1) {
        shell.gameend = true;
        e.game_clock().stop();
        e.game_clock().reset();
        e.sequence().play_from(pos::kAssessment);
    }
}

// Losing the foreground: the three tests are made one after the other.
void halt(Core& e) {
    ShellState& shell = e.shell();
    // A dialog holds the game still already; what it holds goes on when it closes.
    if (shell.overlay != Overlay::none)
        return;
    if (shell.splash)
        e.sequence().stop_at(pos::kMainMenu);
    if (shell.endquestion)
        e.sequence().stop_at(pos::kAnswerPauseEnd);
    if (shell.timerrun) {
        // A clock that was stopped (an assessment, an answer pause) stays stopped on regain.
        shell.game_clock_halted = shell.game_clock_halted || e.game_clock().running();
        shell.question_clock_halted = shell.question_clock_halted || e.question_clock().running();
        e.game_clock().stop();
        e.question_clock().stop();
    }
}

void restart(Core& e) {
    ShellState& shell = e.shell();
    if (shell.overlay != Overlay::none)
        return;
    if (shell.endquestion)
        e.sequence().play_from(pos::kNextQuestion);
    if (shell.timerrun) {
        if (shell.game_clock_halted)
            e.game_clock().start();
        if (shell.question_clock_halted)
            e.question_clock().start();
    }
    shell.game_clock_halted = false;
    shell.question_clock_halted = false;
}

void startup_defaults(Core& e) {
    // Sizes of the tables and start values of every field.
    e.reset_state();
    e.on_foreground([&e] { halt(e); }, [&e] { restart(e); });
    ShellState& shell = e.shell();
    shell.fl_CountDownTimerInstance_3 =
        &e.timers().create(kClockPeriod, kQuestionClockRepeat, [&e] { question_clock_tick(e); });
    shell.fl_CountDownTimerInstance_4 =
        &e.timers().create(kClockPeriod, kGameClockRepeat, [&e] { game_clock_tick(e); });
}

}  // namespace

void install_shell_scripts(Core& engine) {
    ScreenSequence& seq = engine.sequence();
    seq.set_script(pos::kStartup, [&engine] { startup_defaults(engine); });
}

void hold_game(Core& e, Overlay overlay) {
    ShellState& shell = e.shell();
    shell.overlay = overlay;
    shell.held_sequence_playing = e.sequence().playing();
    shell.held_game_clock = e.game_clock().running();
    shell.held_question_clock = e.question_clock().running();
    e.sequence().stop();
    e.game_clock().stop();
    e.question_clock().stop();
}

void release_game(Core& e) {
    ShellState& shell = e.shell();
    if (shell.held_game_clock)
        e.game_clock().start();
    if (shell.held_question_clock)
        e.question_clock().start();
    if (shell.held_sequence_playing)
        e.sequence().resume();
    drop_hold(e);
}

void drop_hold(Core& e) {
    ShellState& shell = e.shell();
    shell.overlay = Overlay::none;
    shell.held_sequence_playing = false;
    shell.held_game_clock = false;
    shell.held_question_clock = false;
}

}  // namespace globequiz
