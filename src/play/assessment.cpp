#include <algorithm>
#include <array>
#include <string>

#include "names/piece_names.h"
#include "play/game_log.h"
#include "play/play_scripts.h"
#include "play/play_state.h"
#include "play/subject_groups.h"
#include "questions/question_start.h"
#include "questions/question_state.h"
#include "questions/question_types.h"
#include "records/records.h"
#include "shell/core.h"
#include "shell/positions.h"
#include "shell/shell_scripts.h"
#include "shell/shell_state.h"

namespace globequiz {

namespace {

constexpr std::array<std::string_view, 5> kTickMarks{
    "", piece::answeranimy_ticka, piece::answeranimy_tickb, piece::answeranimy_tickc,
    piece::answeranimy_tickd};
constexpr std::array<std::string_view, 5> kCrossMarks{
    "", piece::answeranimy_crossa, piece::answeranimy_crossb, piece::answeranimy_crossc,
    piece::answeranimy_crossd};
// Height of the star burst over each answer button, in layout units.
constexpr std::array<int, 5> kStarBurstHeight{0, 514, 592, 670, 748};

constexpr int kButtonOffered = 1;
// The leave dialog's "Resume", the choice that keeps the game, stands out (teal).
constexpr int kResumeLook = 8;
constexpr int kButtonAssessed = 5;
constexpr int kButtonCorrect = 6;
constexpr int kButtonWrong = 9;  // the wrong answer tapped
constexpr int kMarkHidden = 1;
constexpr int kMarkShown = 2;
constexpr int kWrongPenalty = 5;

std::string_view glow_of(int slot) {
    return kAnswerGlows[slot];
}

// Adds the assessed question to the game's log and tells a watching tool.
void record(Core& e, Assessment result) {
    const ShellState& shell = e.shell();
    const PlayState& play = e.part<PlayState>();
    const QuestionState& question = e.part<QuestionState>();
    const int points = result == Assessment::correct ? shell.fl_SecondsToCountDown_3 : 0;
    LoggedQuestion& logged = e.part<GameLog>().questions.emplace_back();
    logged.number = question.questionnumber;
    logged.type = question.questiontype;
    logged.category = question.questiontypex;
    logged.question = question.questiontext;
    if (const auto picture = question_picture(e)) {
        logged.picture_set = std::string(picture->set);
        logged.picture = picture->index;
    }
    for (int slot = 1; slot <= 4; ++slot)
        logged.answers[static_cast<std::size_t>(slot - 1)] = question.answers[slot];
    logged.picked = play.answergiven;
    logged.correct = question.answer;
    logged.outcome = result;
    logged.points = points;

    EngineObserver* observer = e.observer();
    if (observer == nullptr)
        return;
    observer->assessed(AssessmentEvent{
        .number = question.questionnumber,
        .result = result,
        .tapped = play.answergiven,
        .points = points,
        .totalscore = play.totalscore,
        .gameclock = shell.fl_SecondsToCountDown_4,
        .display = e.view().text(piece::displayxxx_displayit),
    });
}

void show_all_buttons_at(View& v, int picture) {
    for (int slot = 1; slot <= 4; ++slot)
        v.set_picture(kAnswerButtons[slot], picture);
}

void show_correct_answer(Core& e) {
    View& v = e.view();
    show_all_buttons_at(v, kButtonAssessed);
    v.set_picture(kAnswerButtons[e.part<QuestionState>().answer], kButtonCorrect);
}

void assess_correct(Core& e) {
    ShellState& shell = e.shell();
    PlayState& play = e.part<PlayState>();
    QuestionState& question = e.part<QuestionState>();
    SubjectGroupState& groups = e.part<SubjectGroupState>();
    RecordsState& records = e.part<RecordsState>();
    View& v = e.view();
    const int seconds = shell.fl_SecondsToCountDown_3;
    play.totalscore += seconds;
    v.set_text(piece::displayxxx_displayit, "You scored : " + std::to_string(seconds));
    // General knowledge (category 0) is counted in no tally.
    if (question.questiontypex > 0) {
        play.qutypeansweredcorrect[question.questiontypex] += 1;
        play.qutypeansweredscore[question.questiontypex] += seconds;
    }
    play.answersinarowcount += 1;
    play.answerscount += 1;
    if (const auto counter =
            records::kStatistics[static_cast<std::size_t>(question.questiontypex)].counter) {
        records.*counter = records::incremented(records.*counter);
        records::store_counter(records, e.store(), counter);
    }
    if (!groups.toggledx && play.answersinarowcount > records.highestanswersrow) {
        records.highestanswersrow = records::clamp_counter(play.answersinarowcount);
        records::store_counter(records, e.store(), &RecordsState::highestanswersrow);
    }
    show_correct_answer(e);
    v.set_picture(kTickMarks[question.answer], kMarkShown);
    Piece& stars = v[piece::starsx];
    stars.y = kStarBurstHeight[question.answer];
    stars.moved = true;
    v.play(piece::starsx, 2);
    v.play(piece::starsx_starsxx, 2);
    v.set_text(piece::totalscoreX_score, std::to_string(play.totalscore));
    record(e, Assessment::correct);
}

void assess_time_out(Core& e) {
    ShellState& shell = e.shell();
    PlayState& play = e.part<PlayState>();
    QuestionState& question = e.part<QuestionState>();
    View& v = e.view();
    play::detach_answer_buttons(e);
    play.answersinarowcount = 0;
    if (question.questiontypex > 0)
        play.qutypeansweredwrong[question.questiontypex] += 1;
    if (shell.fl_SecondsToCountDown_4 < 0)
        shell.fl_SecondsToCountDown_4 = 0;
    v.set_text(piece::TimerMovXB_timer, std::to_string(shell.fl_SecondsToCountDown_4));
    if (shell.gameend) {
        v.set_text(piece::displayxxx_displayit, "Game time out");
        for (int slot = 1; slot <= 4; ++slot)
            v.hide(kAnswerButtons[slot]);
        v.hide(piece::lettersx);
        v.hide(piece::questionbubble);
        v.hide(piece::QuestionXX);
    } else {
        // The correct answer is not revealed.
        show_all_buttons_at(v, kButtonAssessed);
        v.set_text(piece::displayxxx_displayit, "Question time out");
    }
    record(e, shell.gameend ? Assessment::game_timeout : Assessment::question_timeout);
    e.sequence().play_from(pos::kAnswerPause);
}

void assess_wrong(Core& e) {
    ShellState& shell = e.shell();
    PlayState& play = e.part<PlayState>();
    QuestionState& question = e.part<QuestionState>();
    View& v = e.view();
    play.answersinarowcount = 0;
    if (question.questiontypex > 0)
        play.qutypeansweredwrong[question.questiontypex] += 1;
    shell.fl_SecondsToCountDown_4 -= kWrongPenalty;
    // The value may stay below 0; the display never shows it.
    v.set_text(piece::TimerMovXB_timer, std::to_string(std::max(shell.fl_SecondsToCountDown_4, 0)));
    v.set_text(piece::displayxxx_displayit, "-5 seconds");
    show_correct_answer(e);
    v.set_picture(kAnswerButtons[play.answergiven], kButtonWrong);
    v.set_picture(kCrossMarks[play.answergiven], kMarkShown);
    record(e, Assessment::wrong);
}

void assessment(Core& e) {
    PlayState& play = e.part<PlayState>();
    QuestionState& question = e.part<QuestionState>();
    View& v = e.view();
    v.set_text(piece::displayxxx_displayit, "");
    e.question_clock().stop();
    e.game_clock().stop();
    for (int slot = 1; slot <= 4; ++slot) {
        v.set_picture(kTickMarks[slot], kMarkHidden);
        v.set_picture(kCrossMarks[slot], kMarkHidden);
    }
    if (play.answergiven == question.answer) {
        assess_correct(e);
    } else if (play.answergiven == 0) {
        assess_time_out(e);
    } else {
        assess_wrong(e);
    }
}

void answer_pause_start(Core& e) {
    ShellState& shell = e.shell();
    shell.fl_SecondsToCountDown_3 = 30;
    e.question_clock().reset();
    shell.endquestion = true;
    shell.iy = 1;
}

void answer_pause_loop(Core& e) {
    ShellState& shell = e.shell();
    shell.iy += 1;
    if (shell.iy < 10)
        e.sequence().play_from(pos::kAnswerPauseRepeat);
}

void next_question(Core& e) {
    ShellState& shell = e.shell();
    QuestionState& question = e.part<QuestionState>();
    show_all_buttons_at(e.view(), kButtonOffered);
    shell.endquestion = false;
    question.questionnumber += 1;
    if (shell.fl_SecondsToCountDown_4 > 0)
        e.sequence().play_from(pos::kQuestionSelect);
}

void answer_tapped(Core& e, int slot) {
    play::detach_answer_buttons(e);
    e.part<PlayState>().answergiven = slot;
    e.view().show(glow_of(slot));
    e.sequence().play_from(pos::kAssessment);
}

// Leaves the game for the main menu: no game-over summary and no best-game record; what
// the game stored on the way (subject counters, the run record) stays stored.
void leave_game(Core& e) {
    ShellState& shell = e.shell();
    e.controls().detach(piece::menupulldownx);
    // Answer capture may still be open; the buttons leave the screen with the game.
    play::detach_answer_buttons(e);
    e.game_clock().stop();
    e.game_clock().reset();
    e.question_clock().stop();
    e.question_clock().reset();
    shell.timerrun = false;
    shell.endquestion = false;
    e.sequence().stop_at(pos::kMainMenu);
}

// Closes the leave dialog, giving the game its controls back as they were.
void close_leave_dialog(Core& e) {
    e.view().hide(piece::leavegame);
    e.controls().bring_back();
}

// The in-game menu button asks first, so that one stray tap never throws a game away: the
// game stands still under the dialog (as in the background) until "Resume" lets it go on
// from where it stood or "Main menu" leaves it.
void menu_button_tapped(Core& e) {
    hold_game(e, Overlay::leave_game);
    e.controls().set_aside();
    View& v = e.view();
    v.show(piece::leavegame);
    v.set_picture(piece::leavegame_resumex, kResumeLook);
    v.set_picture(piece::leavegame_mainmenux, kButtonOffered);
    v.set_text(piece::leavegame_resumex_Buttontext_AnswerText, "Resume");
    v.set_text(piece::leavegame_mainmenux_Buttontext_AnswerText, "Main menu");
    e.controls().attach(piece::leavegame_resumex, [&e] {
        close_leave_dialog(e);
        release_game(e);
    });
    e.controls().attach(piece::leavegame_mainmenux, [&e] {
        close_leave_dialog(e);
        drop_hold(e);
        leave_game(e);
    });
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
    engine.controls().attach(piece::menupulldownx, [&engine] { menu_button_tapped(engine); });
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
