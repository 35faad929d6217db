#include <string>

#include "play/play_scripts.h"
#include "questions/assembly.h"
#include "questions/question_start.h"
#include "questions/question_types.h"
#include "shell/core.h"
#include "shell/positions.h"

namespace globequiz {

namespace {

bool type_off(const AppState& s, int type) {
    return group_off(s, question_type(type).subject_group);
}

int count_free_types(const AppState& s) {
    int free = 0;
    for (int t = 1; t <= s.questiontypeNumber; ++t)
        free += s.questionsspread[t] == 0 ? 1 : 0;
    return free;
}

void clear_spread(AppState& s) {
    for (int t = 1; t <= s.questiontypeNumber; ++t)
        s.questionsspread[t] = 0;
}

bool in_opening_list(const AppState& s, int type, int entries) {
    for (int i = 1; i <= entries; ++i) {
        if (s.questionpush[i] == type)
            return true;
    }
    return false;
}

// Chooses the type of the next question and marks it in the spread list; 0, with the engine
// stopped, if no type can be chosen (which the counting rule rules out).
int choose_question_type(Core& e) {
    AppState& s = e.state();
    const bool category_mode = s.toggledx;
    // A block ends when too few types are left unasked: 3 in normal mode, 2 in category
    // mode (where the count already leaves out the groups switched off).
    if (count_free_types(s) < (category_mode ? 3 : 4))
        clear_spread(s);
    if (category_mode) {
        for (int t = 1; t <= s.questiontypeNumber; ++t) {
            if (type_off(s, t))
                s.questionsspread[t] = 1;
        }
    }
    const int opening_entries = category_mode ? 4 : 5;
    int t = 0;
    s.finishx = false;
    for (int draws = 1; !s.finishx; ++draws) {
        if (draws > questions::kHopelessDraws) {
            e.fail("question select: no question type could be chosen in " +
                   std::to_string(questions::kHopelessDraws) + " draws");
            return 0;
        }
        t = e.randRange(1, s.questiontypeNumber);
        if (s.questionsspread[t] != 0)
            continue;
        if (s.questionnumber <= 3) {
            s.finishx = in_opening_list(s, t, opening_entries);
        } else {
            s.finishx = !(category_mode && type_off(s, t));
        }
    }
    return t;
}

void game_start(Core& e) {
    AppState& s = e.state();
    View& v = e.view();
    play::attach_menu_button(e);
    for (int slot = 1; slot <= 4; ++slot)
        v.set_text(kAnswerTexts[slot], "");
    s.fl_SecondsToCountDown_4 = 120;
    s.fl_SecondsToCountDown_3 = 30;
    s.totalscore = 0;
    s.questionnumber = 1;
    forget_game_questions(s);
    clear_spread(s);
    s.answersinarowcount = 0;
    s.answerscount = 0;
    for (int c = 1; c <= kStatisticsCategories; ++c) {
        s.qutypeansweredcorrect[c] = 0;
        s.qutypeansweredwrong[c] = 0;
        s.qutypeansweredscore[c] = 0;
    }
    s.timerrun = true;
    // A game time-out of the previous game may have hidden parts of the game screen.
    for (int slot = 1; slot <= 4; ++slot)
        v.show(kAnswerButtons[slot]);
    v.show("lettersx");
    v.show("questionbubble");
    v.show("QuestionXX");
    v.set_text("TimerMovXB.timer", "120");
    e.game_clock().start();
}

void question_select(Core& e) {
    AppState& s = e.state();
    View& v = e.view();
    for (int slot = 1; slot <= 4; ++slot)
        v.hide(std::string(kAnswerButtons[slot]) + ".glowx");
    play::attach_answer_buttons(e);
    v.set_text(kQuestionText, "");
    for (int slot = 1; slot <= 4; ++slot)
        v.set_text(kAnswerTexts[slot], "");
    v.set_text("totalscoreX.score", std::to_string(s.totalscore));

    const int t = choose_question_type(e);
    if (t == 0)
        return;
    s.questionsspread[t] = 1;
    s.questiontype = t;
    s.questiontypex = s.qutypeconvert[t];
    e.game_clock().start();
    s.answergiven = 0;
    s.jump = pos::question(t);
    e.sequence().play_from(s.jump);
}

}  // namespace

void create_play_lists(AppState& s) {
    s.questionpush = {0, 1, 15, 10, 9, 5};
    s.qutypeconvert.assign(kQuestionTypes + 1, 0);
    for (int t = 1; t <= kQuestionTypes; ++t)
        s.qutypeconvert[t] = question_type(t).category;
    s.questionsspread.assign(21, 0);
    s.qutypeansweredcorrect.assign(kStatisticsCategories + 1, 0);
    s.qutypeansweredwrong.assign(kStatisticsCategories + 1, 0);
    s.qutypeansweredscore.assign(kStatisticsCategories + 1, 0);
}

namespace play {

void install_scheduler(Core& engine) {
    engine.sequence().set_script(pos::kGameStart, [&engine] { game_start(engine); });
    engine.sequence().set_script(pos::kQuestionSelect, [&engine] { question_select(engine); });
}

}  // namespace play

void install_play_scripts(Core& engine) {
    play::install_scheduler(engine);
    play::install_assessment(engine);
}

}  // namespace globequiz
