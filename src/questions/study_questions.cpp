// Type 12: what a field of study studies, or which field studies something.
#include <string>

#include "catalogue/fairness.h"
#include "questions/assembly.h"
#include "questions/generators.h"
#include "questions/names_in_text.h"
#include "shell/core.h"

namespace globequiz::questions {

namespace {}  // namespace

void study_question(Core& e) {
    AppState& s = e.state();
    const int kind = choose_kind(e, 2);
    AskedList& asked = kind == 1 ? s.studydescriptionasked : s.studynameasked;
    // Not asked where the field's name holds what it studies, or the other way round.
    const int a = asked_draw(
        e, {.list = asked,
            .total = s.studytotal,
            .threshold = 10,
            .eligible =
                [&s, kind](int r) {
                    return kind == 1 ? !named_alike(s.studyname[r], s.studydescription[r])
                                     : !named_alike(s.studydescription[r], s.studyname[r]);
                },
            .count_eligible_only = true});
    const std::string& name = s.studyname[a];
    const std::string& description = s.studydescription[a];
    if (kind == 1) {
        switch (choose_wording(e, 3)) {
            case 1:
                s.questiontext = "What is " + name + " a study of?";
                break;
            case 2:
                s.questiontext = "Which of the following is " + name + " a study of?";
                break;
            default:
                s.questiontext = in_sentence(name, NameKind::plain, true) +
                                 " is the study of which of the following?";
                break;
        }
    } else {
        s.questiontext = choose_wording(e, 2) == 1
                             ? "What is the study of " + description + " called?"
                             : "Which of the following is the study of " + description + "?";
    }
    const Column& column = kind == 1 ? s.studydescription : s.studyname;
    slot_choice(e, column[a]);
    // A field that studies the same thing is right too, and one named the same.
    distractor_fill(
        e, s.studytotal, [&column](int c) -> const std::string& { return column[c]; },
        [&](int c) {
            return kind == 1 ? name == s.studyname[c] : description == s.studydescription[c];
        });
    question_start(e);
}

}  // namespace globequiz::questions
