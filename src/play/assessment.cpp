#include <algorithm>
#include <array>
#include <string>

#include "play/play_scripts.h"
#include "questions/question_start.h"
#include "questions/question_types.h"
#include "records/records.h"
#include "shell/core.h"
#include "shell/positions.h"

namespace globequiz {

namespace {

constexpr std::array<std::string_view, 5> kTickMarks{"", "answeranimy.ticka", "answeranimy.tickb",
                                                     "answeranimy.tickc", "answeranimy.tickd"};
constexpr std::array<std::string_view, 5> kCrossMarks{
    "", "answeranimy.crossa", "answeranimy.crossb", "answeranimy.crossc", "answeranimy.crossd"};
// Height of the star burst over each answer button, in layout units.
constexpr std::array<int, 5> kStarBurstHeight{0, 514, 592, 670, 748};

constexpr int kButtonOffered = 1;
constexpr int kButtonAssessed = 5;
constexpr int kButtonCorrect = 6;
constexpr int kButtonWrong = 9;  // the wrong answer tapped
constexpr int kMarkHidden = 1;
constexpr int kMarkShown = 2;
constexpr int kWrongPenalty = 5;

std::string glow_of(int slot) {
    return std::string(kAnswerButtons[slot]) + ".glowx";
}

// The lifetime subject counter that a correct answer raises, by statistics category.
constexpr std::array<std::int32_t RecordsState::*, kStatisticsCategories + 1> kSubjectCounters{{
    nullptr,  // general knowledge
    &RecordsState::totalflags, &RecordsState::totalmoney, &RecordsState::totalpeople,
    &RecordsState::totallandmarks, &RecordsState::totalcities, &RecordsState::totallatitudes,
    &RecordsState::totalcountries, &RecordsState::totalalliances, &RecordsState::totalolympics,
    nullptr,  // studies have no lifetime counter
}};

void notify(Core& e, Assessment result) {
    EngineObserver* observer = e.observer();
    if (observer == nullptr)
        return;
    const AppState& s = e.state();
    observer->assessed(AssessmentEvent{
        .number = s.questionnumber,
        .result = result,
        .tapped = s.answergiven,
        .points = result == Assessment::correct ? s.fl_SecondsToCountDown_3 : 0,
        .totalscore = s.totalscore,
        .gameclock = s.fl_SecondsToCountDown_4,
        .display = e.view().text("displayxxx.displayit"),
    });
}

void show_all_buttons_at(View& v, int picture) {
    for (int slot = 1; slot <= 4; ++slot)
        v.set_picture(kAnswerButtons[slot], picture);
}

void show_correct_answer(Core& e) {
    View& v = e.view();
    show_all_buttons_at(v, kButtonAssessed);
    v.set_picture(kAnswerButtons[e.state().answer], kButtonCorrect);
}

void assess_correct(Core& e) {
    AppState& s = e.state();
    View& v = e.view();
    const int seconds = s.fl_SecondsToCountDown_3;
    s.totalscore += seconds;
    v.set_text("displayxxx.displayit", "You scored : " + std::to_string(seconds));
    // General knowledge (category 0) is counted in no tally.
    if (s.questiontypex > 0) {
        s.qutypeansweredcorrect[s.questiontypex] += 1;
        s.qutypeansweredscore[s.questiontypex] += seconds;
    }
    s.answersinarowcount += 1;
    s.answerscount += 1;
    if (const auto counter = kSubjectCounters[static_cast<std::size_t>(s.questiontypex)]) {
        s.*counter = records::incremented(s.*counter);
        records::store_counter(s, e.store(), counter);
    }
    if (!s.toggledx && s.answersinarowcount > s.highestanswersrow) {
        s.highestanswersrow = records::clamp_counter(s.answersinarowcount);
        records::store_counter(s, e.store(), &RecordsState::highestanswersrow);
    }
    show_correct_answer(e);
    v.set_picture(kTickMarks[s.answer], kMarkShown);
    Piece& stars = v["starsx"];
    stars.y = kStarBurstHeight[s.answer];
    stars.moved = true;
    v.play("starsx", 2);
    v.play("starsx.starsxx", 2);
    v.set_text("totalscoreX.score", std::to_string(s.totalscore));
    notify(e, Assessment::correct);
}

void assess_time_out(Core& e) {
    AppState& s = e.state();
    View& v = e.view();
    play::detach_answer_buttons(e);
    s.answersinarowcount = 0;
    if (s.questiontypex > 0)
        s.qutypeansweredwrong[s.questiontypex] += 1;
    if (s.fl_SecondsToCountDown_4 < 0)
        s.fl_SecondsToCountDown_4 = 0;
    v.set_text("TimerMovXB.timer", std::to_string(s.fl_SecondsToCountDown_4));
    if (s.gameend) {
        v.set_text("displayxxx.displayit", "Game time out");
        for (int slot = 1; slot <= 4; ++slot)
            v.hide(kAnswerButtons[slot]);
        v.hide("lettersx");
        v.hide("questionbubble");
        v.hide("QuestionXX");
    } else {
        // The correct answer is not revealed.
        show_all_buttons_at(v, kButtonAssessed);
        v.set_text("displayxxx.displayit", "Question time out");
    }
    notify(e, s.gameend ? Assessment::game_timeout : Assessment::question_timeout);
    e.sequence().play_from(pos::kAnswerPause);
}

void assess_wrong(Core& e) {
    AppState& s = e.state();
    View& v = e.view();
    s.answersinarowcount = 0;
    if (s.questiontypex > 0)
        s.qutypeansweredwrong[s.questiontypex] += 1;
    s.fl_SecondsToCountDown_4 -= kWrongPenalty;
    // The value may stay below 0; the display never shows it.
    v.set_text("TimerMovXB.timer", std::to_string(std::max(s.fl_SecondsToCountDown_4, 0)));
    v.set_text("displayxxx.displayit", "-5 seconds");
    show_correct_answer(e);
    v.set_picture(kAnswerButtons[s.answergiven], kButtonWrong);
    v.set_picture(kCrossMarks[s.answergiven], kMarkShown);
    notify(e, Assessment::wrong);
}

void assessment(Core& e) {
    AppState& s = e.state();
    View& v = e.view();
    v.set_text("displayxxx.displayit", "");
    e.question_clock().stop();
    e.game_clock().stop();
    for (int slot = 1; slot <= 4; ++slot) {
        v.set_picture(kTickMarks[slot], kMarkHidden);
        v.set_picture(kCrossMarks[slot], kMarkHidden);
    }
    if (s.answergiven == s.answer) {
        assess_correct(e);
    } else if (s.answergiven == 0) {
        assess_time_out(e);
    } else {
        assess_wrong(e);
    }
}

void answer_pause_start(Core& e) {
    AppState& s = e.state();
    s.fl_SecondsToCountDown_3 = 30;
    e.question_clock().reset();
    s.endquestion = true;
    s.iy = 1;
}

void answer_pause_loop(Core& e) {
    AppState& s = e.state();
    s.iy += 1;
    if (s.iy < 10)
        e.sequence().play_from(pos::kAnswerPauseRepeat);
}

void next_question(Core& e) {
    AppState& s = e.state();
    show_all_buttons_at(e.view(), kButtonOffered);
    s.endquestion = false;
    s.questionnumber += 1;
    if (s.fl_SecondsToCountDown_4 > 0)
        e.sequence().play_from(pos::kQuestionSelect);
}

void answer_tapped(Core& e, int slot) {
    play::detach_answer_buttons(e);
    e.state().answergiven = slot;
    e.view().show(glow_of(slot));
    e.sequence().play_from(pos::kAssessment);
}

void menu_button_tapped(Core& e) {
    AppState& s = e.state();
    e.controls().detach("menupulldownx");
    // Answer capture may still be open; the buttons leave the screen with the game.
    play::detach_answer_buttons(e);
    e.game_clock().stop();
    e.game_clock().reset();
    e.question_clock().stop();
    e.question_clock().reset();
    s.timerrun = false;
    s.endquestion = false;
    e.sequence().stop_at(pos::kMainMenu);
}

}  // namespace

namespace play {

void attach_answer_buttons(Core& engine) {
    for (int slot = 1; slot <= 4; ++slot) {
        engine.controls().attach(kAnswerButtons[slot],
                                 [&engine, slot] { answer_tapped(engine, slot); });
    }
}

void detach_answer_buttons(Core& engine) {
    for (int slot = 1; slot <= 4; ++slot)
        engine.controls().detach(kAnswerButtons[slot]);
}

void attach_menu_button(Core& engine) {
    engine.controls().attach("menupulldownx", [&engine] { menu_button_tapped(engine); });
}

void install_assessment(Core& engine) {
    ScreenSequence& seq = engine.sequence();
    seq.set_script(pos::kAssessment, [&engine] { assessment(engine); });
    seq.set_script(pos::kAnswerPause, [&engine] { answer_pause_start(engine); });
    seq.set_script(pos::kAnswerPauseLoop, [&engine] { answer_pause_loop(engine); });
    seq.set_script(pos::kNextQuestion, [&engine] { next_question(engine); });
}

}  // namespace play
}  // namespace globequiz
