#include "questions/question_start.h"

#include "questions/question_state.h"
#include "shell/core.h"

namespace globequiz {

void create_question_lists(QuestionState& state) {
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

std::optional<QuestionPicture> question_picture(Core& engine) {
    if (const auto set = picture_set_of(engine.part<QuestionState>().questiontype))
        return QuestionPicture{*set, engine.view().picture(*set)};
    return std::nullopt;
}

void forget_game_questions(QuestionState& state) {
    state.gamequestions.clear();
    state.gamerows.clear();
}

void question_start(Core& engine) {
    // A draw that found no way out has stopped the engine: no question is shown.
    if (engine.error())
        return;
    QuestionState& question = engine.part<QuestionState>();
    const std::optional<QuestionPicture> picture = question_picture(engine);
    std::string asked = question.questiontext;
    if (picture)
        asked += "\n" + std::string(picture->set) + " " + std::to_string(picture->index);
    const std::pair<const AskedList*, int> row{question.drawnlist, question.drawnrow};
    const bool repeats =
        question.gamequestions.contains(asked) || (row.first && question.gamerows.contains(row));
    if (repeats && question.questionredraws < kRepeatRedraws &&
        question.gamequestions.size() < kQuestionsKeptDistinct) {
        question.questionrepeated = true;
        return;
    }
    question.gamequestions.insert(std::move(asked));
    if (row.first)
        question.gamerows.insert(row);
    engine.view().set_text(kQuestionText, question.questiontext);
    for (int slot = 1; slot <= 4; ++slot)
        engine.view().set_text(kAnswerTexts[slot], question.answers[slot]);
    engine.question_clock().start();
    engine.sequence().stop();
    if (EngineObserver* observer = engine.observer()) {
        QuestionEvent event{
            question.questionnumber,
            question.questiontype,
            question.questiontypex,
            question.questiontext,
            {question.answers[1], question.answers[2], question.answers[3], question.answers[4]},
            question.answer,
            picture,
            question.expertquestions};
        observer->question_shown(event);  // holds at the generator's own position
    }
}

}  // namespace globequiz
