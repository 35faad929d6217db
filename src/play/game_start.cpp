#include <string>

#include "names/piece_names.h"
#include "play/game_log.h"
#include "play/play_scripts.h"
#include "play/play_state.h"
#include "play/subject_groups.h"
#include "questions/assembly.h"
#include "questions/question_start.h"
#include "questions/question_state.h"
#include "questions/question_types.h"
#include "records/records.h"
#include "shell/core.h"
#include "shell/positions.h"
#include "shell/shell_state.h"

namespace globequiz {

namespace {

bool type_off(const SubjectGroupState& s, int type) {
    return group_off(s, question_type(type).subject_group);
}

int count_free_types(const PlayState& s) {
    int free = 0;
    for (int t = 1; t <= s.questiontypeNumber; ++t)
        free += s.questionsspread[t] == 0 ? 1 : 0;
    return free;
}

void clear_spread(PlayState& s) {
    for (int t = 1; t <= s.questiontypeNumber; ++t)
        s.questionsspread[t] = 0;
}

bool in_opening_list(const PlayState& s, int type, int entries) {
    for (int i = 1; i <= entries; ++i) {
        if (s.questionpush[i] == type)
            return true;
    }
    return false;
}

// Chooses the type of the next question and marks it in the spread list; 0, with the engine
// stopped, if no type can be chosen (which the counting rule rules out).
int choose_question_type(Core& e) {
    PlayState& play = e.part<PlayState>();
    const QuestionState& question = e.part<QuestionState>();
    SubjectGroupState& groups = e.part<SubjectGroupState>();
    const bool category_mode = groups.toggledx;
    // A block ends when too few types are left unasked: 3 in normal mode, 2 in category
    // mode (where the count already leaves out the groups switched off).
    if (count_free_types(play) < (category_mode ? 3 : 4))
        clear_spread(play);
    if (category_mode) {
        for (int t = 1; t <= play.questiontypeNumber; ++t) {
            if (type_off(groups, t))
                play.questionsspread[t] = 1;
        }
    }
    const int opening_entries = category_mode ? 4 : 5;
    int t = 0;
    play.finishx = false;
    for (int draws = 1; !play.finishx; ++draws) {
        if (draws > questions::kHopelessDraws) {
            e.fail("question select: no question type could be chosen in " +
                   std::to_string(questions::kHopelessDraws) + " draws");
            return 0;
        }
        t = e.randRange(1, play.questiontypeNumber);
        if (play.questionsspread[t] != 0)
            continue;
        if (question.questionnumber <= 3) {
            play.finishx = in_opening_list(play, t, opening_entries);
        } else {
            play.finishx = !(category_mode && type_off(groups, t));
        }
    }
    return t;
}

void game_start(Core& e) {
    ShellState& shell = e.shell();
    PlayState& play = e.part<PlayState>();
    QuestionState& question = e.part<QuestionState>();
    View& v = e.view();
    play::attach_menu_button(e);
    v.hide(piece::leavegame);
    for (int slot = 1; slot <= 4; ++slot)
        v.set_text(kAnswerTexts[slot], "");
    shell.fl_SecondsToCountDown_4 = 120;
    shell.fl_SecondsToCountDown_3 = 30;
    play.totalscore = 0;
    question.questionnumber = 1;
    forget_game_questions(question);
    e.part<GameLog>().questions.clear();
    clear_spread(play);
    play.answersinarowcount = 0;
    play.answerscount = 0;
    play.highestanswersrowbefore = e.part<RecordsState>().highestanswersrow;
    for (int c = 1; c <= records::kStatisticsCategories; ++c) {
        play.qutypeansweredcorrect[c] = 0;
        play.qutypeansweredwrong[c] = 0;
        play.qutypeansweredscore[c] = 0;
    }
    shell.timerrun = true;
    // A game time-out of the previous game may have hidden parts of the game screen.
    for (int slot = 1; slot <= 4; ++slot)
        v.show(kAnswerButtons[slot]);
    v.show(piece::lettersx);
    v.show(piece::questionbubble);
    v.show(piece::QuestionXX);
    v.set_text(piece::TimerMovXB_timer, "120");
    e.game_clock().start();
}

void question_select(Core& e) {
    PlayState& play = e.part<PlayState>();
    QuestionState& question = e.part<QuestionState>();
    View& v = e.view();
    for (int slot = 1; slot <= 4; ++slot)
        v.hide(kAnswerGlows[slot]);
    play::attach_answer_buttons(e);
    v.set_text(kQuestionText, "");
    for (int slot = 1; slot <= 4; ++slot)
        v.set_text(kAnswerTexts[slot], "");
    v.set_text(piece::totalscoreX_score, std::to_string(play.totalscore));

    const int t = choose_question_type(e);
    if (t == 0)
        return;
    play.questionsspread[t] = 1;
    question.questiontype = t;
    question.questiontypex = play.qutypeconvert[t];
    e.game_clock().start();
    play.answergiven = 0;
    play.jump = pos::question(t);
    e.sequence().play_from(play.jump);
}

}  // namespace

void create_play_lists(PlayState& s) {
    s.questionpush = {0, 1, 15, 10, 9, 5};
    s.qutypeconvert.assign(kQuestionTypes + 1, 0);
    for (int t = 1; t <= kQuestionTypes; ++t)
        s.qutypeconvert[t] = question_type(t).category;
    s.questionsspread.assign(21, 0);
    s.qutypeansweredcorrect.assign(records::kStatisticsCategories + 1, 0);
    s.qutypeansweredwrong.assign(records::kStatisticsCategories + 1, 0);
    s.qutypeansweredscore.assign(records::kStatisticsCategories + 1, 0);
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
