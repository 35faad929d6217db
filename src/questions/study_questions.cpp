// Type 12: what a field of study studies, or which field studies something.
#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/fairness.h"
#include "questions/asked_lists.h"
#include "questions/assembly.h"
#include "questions/generators.h"
#include "questions/names_in_text.h"
#include "questions/question_state.h"
#include "shell/core.h"

namespace globequiz::questions {

namespace {}  // namespace

void study_question(Core& e) {
    QuestionState& question = e.part<QuestionState>();
    AskedLists& lists = e.part<AskedLists>();
    const Catalogue& tables = e.catalogue();
    const int kind = choose_kind(e, 2);
    AskedList& asked = kind == 1 ? lists.studydescriptionasked : lists.studynameasked;
    // Not asked where the field's name holds what it studies, or the other way round.
    const int a = asked_draw(
        e, {.list = asked,
            .total = tables.studytotal,
            .threshold = 10,
            .eligible =
                [&, kind](int r) {
                    return kind == 1
                               ? !named_alike(tables.studyname[r], tables.studydescription[r])
                               : !named_alike(tables.studydescription[r], tables.studyname[r]);
                },
            .count_eligible_only = true});
    const std::string& name = tables.studyname[a];
    const std::string& description = tables.studydescription[a];
    if (kind == 1) {
        switch (choose_wording(e, 3)) {
            case 1:
                question.questiontext = "What is " + name + " a study of?";
                break;
            case 2:
                question.questiontext = "Which of the following is " + name + " a study of?";
                break;
            default:
                question.questiontext = in_sentence(name, NameKind::plain, true) +
                                        " is the study of which of the following?";
                break;
        }
    } else {
        question.questiontext = choose_wording(e, 2) == 1
                                    ? "What is the study of " + description + " called?"
                                    : "Which of the following is the study of " + description + "?";
    }
    const Column& column = kind == 1 ? tables.studydescription : tables.studyname;
    slot_choice(e, column[a]);
    // A field that studies the same thing is right too, and one named the same.
    distractor_fill(
        e, tables.studytotal, [&column](int c) -> const std::string& { return column[c]; },
        [&](int c) {
            return kind == 1 ? name == tables.studyname[c]
                             : description == tables.studydescription[c];
        });
    question_start(e);
}

}  // namespace globequiz::questions
