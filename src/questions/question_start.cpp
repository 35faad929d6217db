#include "questions/question_start.h"

#include "shell/core.h"

namespace globequiz {

void create_question_lists(AppState& state) {
    state.answers.assign(6, std::string());
    state.answersx.assign(6, std::string());
    state.answerspop.assign(5, 0);
}

namespace {

// The picture set a question type shows its numbered picture in, or none.
std::optional<std::string_view> picture_set_of(int questiontype) {
    switch (questiontype) {
        case 1:
        case 2:
            return "FlagsloadMov";
        case 3:
            return "LandmarksloadMov";
        case 8:
            return "Shapes";
        case 13:
        case 14:
            return "emblemsx";
        default:
            return std::nullopt;
    }
}

}  // namespace

void forget_game_questions(AppState& state) {
    state.gamequestions.clear();
    state.gamerows.clear();
}

void question_start(Core& engine) {
    // A draw that found no way out has stopped the engine: no question is shown.
    if (engine.error())
        return;
    AppState& s = engine.state();
    std::string asked = s.questiontext;
    if (const auto set = picture_set_of(s.questiontype))
        asked += "\n" + std::string(*set) + " " + std::to_string(engine.view().picture(*set));
    const std::pair<const AskedList*, int> row{s.drawnlist, s.drawnrow};
    const bool repeats = s.gamequestions.contains(asked) || (row.first && s.gamerows.contains(row));
    if (repeats && s.questionredraws < kRepeatRedraws &&
        s.gamequestions.size() < kQuestionsKeptDistinct) {
        s.questionrepeated = true;
        return;
    }
    s.gamequestions.insert(std::move(asked));
    if (row.first)
        s.gamerows.insert(row);
    engine.view().set_text(kQuestionText, s.questiontext);
    for (int slot = 1; slot <= 4; ++slot)
        engine.view().set_text(kAnswerTexts[slot], s.answers[slot]);
    engine.question_clock().start();
    engine.sequence().stop();
    if (EngineObserver* observer = engine.observer()) {
        QuestionEvent event{s.questionnumber,
                            s.questiontype,
                            s.questiontypex,
                            s.questiontext,
                            {s.answers[1], s.answers[2], s.answers[3], s.answers[4]},
                            s.answer,
                            std::nullopt,
                            s.expertquestions};
        if (const auto set = picture_set_of(s.questiontype))
            event.picture = QuestionPicture{*set, engine.view().picture(*set)};
        observer->question_shown(event);  // holds at the generator's own position
    }
}

}  // namespace globequiz
