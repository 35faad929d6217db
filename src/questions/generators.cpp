#include "questions/generators.h"

#include "questions/question_state.h"
#include "questions/question_types.h"
#include "shell/core.h"
#include "shell/positions.h"

namespace globequiz {

// The generators' positions lie between question select and the assessment.
static_assert(pos::question(1) > pos::kQuestionSelect &&
                  pos::question(kQuestionTypes) < pos::kAssessment,
              "every question type needs a position of its own before the assessment");

void install_question_generators(Core& engine) {
    for (int type = 1; type <= kQuestionTypes; ++type) {
        engine.sequence().set_script(pos::question(type), [&engine, type] {
            QuestionState& question = engine.part<QuestionState>();
            // A question the game has asked already is built again (question start refuses
            // it); each time the draws go on from where they were, so another comes up.
            question.questionredraws = 0;
            do {
                question.questionrepeated = false;
                question.drawnlist = nullptr;
                show_pictures_of(engine.view(), type);
                question_type(type).generator(engine);
                ++question.questionredraws;
            } while (question.questionrepeated && !engine.error());
        });
    }
}

}  // namespace globequiz
