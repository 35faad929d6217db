// Types 1 and 2 show a flag, type 8 a country's outline, and ask whose it is.
#include <array>
#include <string_view>

#include "catalogue/catalogue.h"
#include "catalogue/fairness.h"
#include "names/piece_names.h"
#include "questions/asked_lists.h"
#include "questions/assembly.h"
#include "questions/generators.h"
#include "questions/near_answers.h"
#include "questions/question_state.h"
#include "shell/core.h"

namespace globequiz::questions {

namespace {

using Wordings = std::array<std::string_view, 5>;

constexpr Wordings kFlagNationWordings{
    "Which of these four nations does this flag belong to?",
    "Name the nation which this flag belongs to.",
    "Which of these four nations has this as its flag?",
    "Which nation does this flag belong to?",
    "Which nation has this as its flag?",
};

constexpr Wordings kFlagCountryWordings{
    "Which of these four countries does this flag belong to?",
    "Name the country which this flag belongs to.",
    "Which of these four countries has this as its flag?",
    "Which country does this flag belong to?",
    "Which country has this flag?",
};

constexpr Wordings kShapeWordings{
    "Which of the following countries is depicted here?",
    "Do you recognise this country by its shape?",
    "Which country has this distinct shape?",
    "Which of these four countries has this unique shape?",
    "Name the country with this distinct shape.",
};

// One picture, five wordings, wrong answers from the same column. With `look_alikes`, no
// wrong answer is a flag too much like the one shown.
void picture_question(Core& e, const Column& names, AskedList& asked, int total, int threshold,
                      std::string_view picture_set, const Wordings& wordings, bool look_alikes) {
    QuestionState& question = e.part<QuestionState>();
    const int row = asked_draw(e, {.list = asked, .total = total, .threshold = threshold});
    select_picture(e, picture_set, row);
    question.questiontext = wordings[choose_wording(e, 5) - 1];
    slot_choice(e, names[row]);
    distractor_fill(
        e, total, [&names](int c) -> const std::string& { return names[c]; },
        [&](int c) { return look_alikes && flags_look_alike(names[c], names[row]); },
        /*capped=*/false, [&](int c) { return same_continent(e.catalogue(), names[c], names[row]); });
    question_start(e);
}

}  // namespace

void flag_nation_question(Core& e) {
    AskedLists& lists = e.part<AskedLists>();
    const Catalogue& tables = e.catalogue();
    picture_question(e, tables.flagname, lists.flagasked, tables.flagtotal, 10, piece::FlagsloadMov,
                     kFlagNationWordings, true);
}

void flag_country_question(Core& e) {
    AskedLists& lists = e.part<AskedLists>();
    const Catalogue& tables = e.catalogue();
    picture_question(e, tables.flagname, lists.flagasked, tables.flagtotal, 10, piece::FlagsloadMov,
                     kFlagCountryWordings, true);
}

void shape_question(Core& e) {
    AskedLists& lists = e.part<AskedLists>();
    const Catalogue& tables = e.catalogue();
    picture_question(e, tables.shapename, lists.shapenameasked, tables.shapetotal, 6, piece::Shapes,
                     kShapeWordings, false);
}

}  // namespace globequiz::questions
