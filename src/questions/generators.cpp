#include "questions/generators.h"

#include "questions/question_types.h"
#include "shell/core.h"
#include "shell/positions.h"

namespace globequiz {

void install_question_generators(Core& engine) {
    for (int type = 1; type <= kQuestionTypes; ++type) {
        engine.sequence().set_script(pos::question(type), [&engine, type] {
            AppState& s = engine.state();
            // A question the game has asked already is built again (question start refuses
            // it); each time the draws go on from where they were, so another comes up.
            s.questionredraws = 0;
            do {
                s.questionrepeated = false;
                s.drawnlist = nullptr;
                show_pictures_of(engine.view(), type);
                question_type(type).generator(engine);
                ++s.questionredraws;
            } while (s.questionrepeated && !engine.error());
        });
    }
}

}  // namespace globequiz
