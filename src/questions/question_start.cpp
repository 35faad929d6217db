#include "questions/question_start.h"

#include "shell/engine.h"

namespace globequiz {

void create_question_lists(AppState& state) {
    state.answers.assign(6, std::string());
    state.answersx.assign(6, std::string());
    state.answerspop.assign(5, 0);
}

void question_start(Engine& engine) {
    AppState& s = engine.state();
    engine.view().set_text(kQuestionText, s.questiontext);
    for (int slot = 1; slot <= 4; ++slot)
        engine.view().set_text(kAnswerTexts[slot], s.answers[slot]);
    engine.question_clock().start();
    engine.sequence().stop();
    if (EngineObserver* observer = engine.observer())
        observer->question_shown();  // holds at the generator's own position
}

}  // namespace globequiz
