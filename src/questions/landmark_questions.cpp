// Type 3: a landmark's picture (our drawing of it), asking for its name, its area or city,
// or its country. A landmark marked "named" is never named in the text: its name would give the
// answer away, so those rows are asked through the picture alone.
#include <array>
#include <string>
#include <string_view>

#include "catalogue/catalogue.h"
#include "catalogue/fairness.h"
#include "names/piece_names.h"
#include "questions/answer_forms.h"
#include "questions/asked_lists.h"
#include "questions/assembly.h"
#include "questions/generators.h"
#include "questions/names_in_text.h"
#include "questions/near_answers.h"
#include "questions/question_state.h"
#include "shell/core.h"

namespace globequiz::questions {

namespace {

constexpr std::array<std::string_view, 5> kNameWordings{
    "Name this famous world landmark.",
    "Which famous landmark is depicted in this picture?",
    "This is a picture of which of the following landmarks?",
    "Which of the following landmarks is shown in this picture?",
    "What is the name of this famous world landmark?",
};

// A wording with its picture form and, where it has one, its named form: the text
// before and after the landmark's name, written as a sentence writes it ("the Taj Mahal").
struct PlaceWording {
    std::string_view picture;
    std::string_view named_before;  // empty, with a named form: the name opens the sentence
    std::string_view named_after;
    bool has_named_form = true;
};

constexpr std::array<PlaceWording, 3> kCityWordings{{
    {"Which area or city is home to the landmark in this picture?",
     "Which area or city is home to ", "?"},
    {"This landmark is in which of the following areas or cities?", "",
     " is in which of the following areas or cities?"},
    {"In which area or city can this famous landmark be found?", "In which area or city can ",
     " be found?"},
}};

constexpr std::array<PlaceWording, 4> kCountryWordings{{
    {"In which country is this famous world landmark?", "In which country is ", "?"},
    {"Which country is home to the landmark in this picture?", "", "", false},
    {"This landmark is in which of the following countries?", "",
     " is in which of the following countries?"},
    {"In which country can this famous landmark be found?", "In which country can ", " be found?"},
}};

std::string place_text(const PlaceWording& w, const Catalogue& s, int row, bool by_picture) {
    if (!w.has_named_form || by_picture)
        return std::string(w.picture);
    return std::string(w.named_before) +
           in_sentence(s.landmarkname[row], NameKind::landmark, w.named_before.empty()) +
           std::string(w.named_after);
}

}  // namespace

void landmark_question(Core& e) {
    QuestionState& question = e.part<QuestionState>();
    AskedLists& lists = e.part<AskedLists>();
    const Catalogue& tables = e.catalogue();
    const int kind = choose_kind(e, 3);
    AskedList& asked = kind == 1   ? lists.landmarkcityasked
                       : kind == 2 ? lists.landmarknameasked
                                   : lists.landmarkcountryasked;
    const Column& column = kind == 1   ? tables.landmarkcity
                           : kind == 2 ? tables.landmarkname
                                       : tables.landmarkcountry;
    const int row = asked_draw(e, {.list = asked, .total = tables.landmarktotal, .threshold = 6});
    select_picture(e, piece::LandmarksloadMov, row);
    // A landmark whose name gives its place away is asked about through its picture alone.
    const bool by_picture =
        tables.landmarknamed[row] == "named" || gives_away(tables.landmarkname[row], column[row]);
    if (kind == 1) {
        question.questiontext =
            place_text(kCityWordings[choose_wording(e, 3) - 1], tables, row, by_picture);
    } else if (kind == 2) {
        question.questiontext = kNameWordings[choose_wording(e, 5) - 1];
    } else {
        question.questiontext =
            place_text(kCountryWordings[choose_wording(e, 4) - 1], tables, row, by_picture);
    }
    // A city or country that encloses the landmark's own is right as well, and so is the
    // answer of a landmark whose picture looks the same.
    const std::string_view column_name = kind == 1 ? "landmarkcity" : "landmarkcountry";
    const auto text_of = [&column](int c) -> const std::string& { return column[c]; };
    const RowTest also_right_too = [&](int c) {
        if (kind != 2 && also_right(tables, column_name, tables.landmarkname[row], column[c]))
            return true;
        return any_row(tables.landmarktotal, [&](int other) {
            return same_answer(column[c], column[other]) &&
                   landmarks_look_alike(tables.landmarkname[other], tables.landmarkname[row]);
        });
    };
    // A place on a border ("China/Nepal") is offered among other such places, or by one of
    // its countries alone.
    const AnswerForm form = pair_form(column[row], tables.landmarktotal, text_of, also_right_too);
    slot_choice(e, form.shown);
    distractor_fill(
        e, tables.landmarktotal, text_of,
        [&](int c) { return also_right_too(c) || form.rejects(c); }, /*capped=*/false,
        [&](int c) {
            return same_continent(tables, tables.landmarkcountry[c], tables.landmarkcountry[row]);
        });
    question_start(e);
}

}  // namespace globequiz::questions
