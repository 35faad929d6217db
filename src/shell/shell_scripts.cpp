#include "shell/shell_scripts.h"

#include <string>

#include "play/play_scripts.h"
#include "questions/question_start.h"
#include "records/records.h"
#include "screens/screen_scripts.h"
#include "shell/engine.h"

namespace globequiz {

namespace {

constexpr int kQuestionClockRepeat = 30;
constexpr int kGameClockRepeat = 120;
constexpr Millis kClockPeriod = 1000;

void question_clock_tick(Engine& e) {
    AppState& s = e.state();
    s.fl_SecondsToCountDown_3 -= 1;
    if (s.fl_SecondsToCountDown_3 < 1) {
        // Question time-out: the assessment ends answer capture.
        s.fl_SecondsToCountDown_3 = 0;
        e.question_clock().stop();
        e.sequence().play_from(90);
    }
}

void game_clock_tick(Engine& e) {
    AppState& s = e.state();
    s.fl_SecondsToCountDown_4 -= 1;
    e.view().set_text("TimerMovXB.timer", std::to_string(s.fl_SecondsToCountDown_4));
    if (s.fl_SecondsToCountDown_4 < 1) {
        s.gameend = true;
        e.game_clock().stop();
        e.game_clock().reset();
        e.sequence().play_from(90);
    }
}

// Losing the foreground: the three tests are made one after the other.
void halt(Engine& e) {
    AppState& s = e.state();
    if (s.splash)
        e.sequence().stop_at(15);
    if (s.endquestion)
        e.sequence().stop_at(134);
    if (s.timerrun) {
        e.game_clock().stop();
        e.question_clock().stop();
    }
}

void restart(Engine& e) {
    AppState& s = e.state();
    if (s.endquestion)
        e.sequence().play_from(135);
    if (s.timerrun) {
        e.game_clock().start();
        e.question_clock().start();
    }
}

void startup_defaults(Engine& e) {
    // Sizes of the tables and start values of every field.
    e.state() = AppState{};
    e.on_foreground([&e] { halt(e); }, [&e] { restart(e); });
    AppState& s = e.state();
    s.fl_CountDownTimerInstance_3 =
        &e.timers().create(kClockPeriod, kQuestionClockRepeat, [&e] { question_clock_tick(e); });
    s.fl_CountDownTimerInstance_4 =
        &e.timers().create(kClockPeriod, kGameClockRepeat, [&e] { game_clock_tick(e); });
}

void loading_stage_1(Engine& e) {
    e.load_catalogue_stage(1);
    create_play_lists(e.state());
    create_question_lists(e.state());
    screens::set_up_splash(e);
}

void loading_stage_2(Engine& e) {
    if (AdvertisingClient* ads = e.advertising())
        ads->initialise(e.settings().ad_application_id);
    e.load_catalogue_stage(2);
}

void loading_stage_5(Engine& e) {
    e.load_catalogue_stage(5);
    e.state().changecount = 0;
    e.state().continentnum = 0;
}

}  // namespace

void install_shell_scripts(Engine& engine) {
    ScreenSequence& seq = engine.sequence();
    seq.set_script(1, [&engine] { startup_defaults(engine); });
    seq.set_script(2, [&engine] { loading_stage_1(engine); });
    seq.set_script(3, [&engine] { loading_stage_2(engine); });
    seq.set_script(4, [&engine] { engine.load_catalogue_stage(3); });
    seq.set_script(5, [&engine] { engine.load_catalogue_stage(4); });
    seq.set_script(6, [&engine] { loading_stage_5(engine); });
}

}  // namespace globequiz
