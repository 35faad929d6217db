// Type 4: a famous person, asking for the year, city or country of their birth.
#include <array>
#include <string>
#include <string_view>

#include "catalogue/catalogue.h"
#include "catalogue/fairness.h"
#include "questions/asked_lists.h"
#include "questions/assembly.h"
#include "questions/generators.h"
#include "questions/names_in_text.h"
#include "questions/near_answers.h"
#include "questions/question_state.h"
#include "shell/core.h"

namespace globequiz::questions {

namespace {

// Wordings around "F P": what the person is famous as, then the name.
constexpr std::array<Wording, 3> kYearWordings{{
    {"The ", " was born in which of the following years?"},
    {"In which year was the ", " born?"},
    {"In which of the following years was the ", " born?"},
}};

constexpr std::array<Wording, 4> kCityWordings{{
    {"The ", " was born in which of the following cities?"},
    {"In which city was the ", " born?"},
    {"In which of the following cities was the ", " born?"},
    {"Where was the ", " born?"},
}};

constexpr std::array<Wording, 4> kCountryWordings{{
    {"The ", " was born in which of the following countries?"},
    {"Choose the country in which the ", " was born."},
    {"In which of the following countries was the ", " born?"},
    {"Where was the ", " born?"},
}};

// "the painter Claude Monet", but "the tsar of Russia, Peter the Great,": a role that ends
// in a phrase of its own sets the name apart.
std::string as_introduced(const std::string& famous, const std::string& name) {
    if (famous.find(" of ") != std::string::npos)
        return famous + ", " + name + ",";
    return famous + " " + name;
}

}  // namespace

void person_question(Core& e) {
    QuestionState& question = e.part<QuestionState>();
    AskedLists& lists = e.part<AskedLists>();
    const Catalogue& tables = e.catalogue();
    const int kind = choose_kind(e, 3);
    AskedList& asked = kind == 1   ? lists.peoplebornasked
                       : kind == 2 ? lists.peoplecityasked
                                   : lists.peoplecountryasked;
    const Column& column = kind == 1   ? tables.personborn
                           : kind == 2 ? tables.personcity
                                       : tables.personcountry;
    // No row whose text would name the answer ("Florence Nightingale", born in Florence).
    const int row =
        asked_draw(e, {.list = asked,
                       .total = tables.persontotal,
                       .threshold = 6,
                       .eligible =
                           [&](int r) {
                               return !gives_away(
                                   tables.personfamous[r] + ", " + tables.personname[r], column[r]);
                           },
                       .count_eligible_only = true});
    const Wording& w = kind == 1   ? kYearWordings[choose_wording(e, 3) - 1]
                       : kind == 2 ? kCityWordings[choose_wording(e, 4) - 1]
                                   : kCountryWordings[choose_wording(e, 4) - 1];
    question.questiontext =
        w.around(as_introduced(tables.personfamous[row], tables.personname[row]));
    slot_choice(e, column[row]);
    // Years are compared as texts, like every other answer. A country the person's
    // birthplace belonged to then, or is often said to belong to, is right as well.
    // A year before Christ never stands alone among four: it comes with exactly one other,
    // and beside a year of our era there is none.
    const auto before_christ = [](const std::string& year) { return year.ends_with(" BC"); };
    const auto years_before_christ_shown = [&] {
        int count = 0;
        for (int slot = 1; slot <= 4; ++slot)
            count += before_christ(question.answers[slot]);
        return count;
    };
    distractor_fill(
        e, tables.persontotal, [&column](int c) -> const std::string& { return column[c]; },
        [&](int c) {
            if (kind == 1)
                return before_christ(column[c]) != (years_before_christ_shown() == 1);
            return kind == 3 &&
                   also_right(tables, "personcountry", tables.personname[row], column[c]);
        },
        /*capped=*/false,
        [&](int c) {
            return kind == 1
                       ? years_apart_at_most(column[c], column[row], 60)
                       : same_continent(tables, tables.personcountry[c], tables.personcountry[row]);
        });
    question_start(e);
}

}  // namespace globequiz::questions
