// Type 5: the country of a capital, the capital of a country, the country of a widely known
// city, and which of four cities lies in a country.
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

using Wordings = std::array<Wording, 4>;

constexpr Wordings kCountryOfCapital{{
    {"", " is the capital of which of the following countries?"},
    {"Of which of the following countries is ", " the capital?"},
    {"Which of these countries has ", " as its capital?"},
    {"", " is the capital city of which of these countries?"},
}};

constexpr Wordings kCapitalOfCountry{{
    {"", " has which of the following cities as its capital?"},
    {"Which of the following cities is the capital of ", "?"},
    {"Name the capital city of ", "."},
    {"Which of these cities does ", " have as its capital?"},
}};

constexpr Wordings kCountryOfCity{{
    {"", " is in which of the following countries?"},
    {"Which of the following countries is home to the city of ", "?"},
    {"Name the country which has ", " as one of its cities."},
    {"The city of ", " can be found in which of these countries?"},
}};

constexpr Wordings kCityInCountry{{
    {"", " is home to which of the following cities?"},
    {"Which of the following cities is in ", "?"},
    {"Name the city which can be found in ", "."},
    {"Which of these four cities can be found in ", "?"},
}};

std::string worded(Core& e, const Wordings& wordings, const std::string& value, NameKind kind) {
    const Wording& w = wordings[choose_wording(e, 4) - 1];
    return w.around(in_sentence(value, kind, w.before.empty()));
}

const std::string& at(const Column& column, int row) {
    return column[row];
}

}  // namespace

void capital_question(Core& e) {
    QuestionState& question = e.part<QuestionState>();
    AskedLists& lists = e.part<AskedLists>();
    const Catalogue& tables = e.catalogue();
    const int kind = choose_kind(e, 4);
    if (kind == 1 || kind == 2) {
        AskedList& asked = kind == 1 ? lists.capitalscountryasked : lists.capitalsnameasked;
        const Column& given = kind == 1 ? tables.capitalsname : tables.capitalscountry;
        const Column& answers = kind == 1 ? tables.capitalscountry : tables.capitalsname;
        // Not asked: a capital named after its country, or the other way round (Mexico City).
        const int row =
            asked_draw(e, {.list = asked,
                           .total = tables.capitalstotal,
                           .threshold = 10,
                           .eligible = [&](int r) { return !named_alike(given[r], answers[r]); },
                           .count_eligible_only = true});
        question.questiontext = worded(e, kind == 1 ? kCountryOfCapital : kCapitalOfCountry,
                                       given[row], kind == 1 ? NameKind::plain : NameKind::country);
        slot_choice(e, answers[row]);
        distractor_fill(
            e, tables.capitalstotal,
            [&answers](int c) -> const std::string& { return at(answers, c); }, {},
            /*capped=*/false,
            [&](int c) {
                return same_continent(tables, tables.capitalscountry[c],
                                      tables.capitalscountry[row]);
            });
    } else {
        // Only the widely known cities are asked about, and none whose name holds its
        // country's (Mexico City); every city can be a wrong answer. The count takes only
        // those, so the list is renewed before they run out and no other city is asked.
        AskedList& asked = kind == 3 ? lists.coordcountriesasked : lists.coordcitiesasked;
        const int row = asked_draw(e, {.list = asked,
                                       .total = tables.coordtotal,
                                       .threshold = 50,
                                       .eligible =
                                           [&](int r) {
                                               return tables.coordcitiesx[r] == "x" &&
                                                      !named_alike(tables.coordcities[r],
                                                                   tables.coordcountries[r]);
                                           },
                                       .count_eligible_only = true});
        const std::string& city = tables.coordcities[row];
        const std::string& country = tables.coordcountries[row];
        // A city name can stand in several countries, in the table or as a notable city
        // elsewhere: each of them is right.
        const auto city_in = [&](const std::string& name, const std::string& land) {
            return has_city_named(tables, name, land);
        };
        if (kind == 3) {
            question.questiontext = worded(e, kCountryOfCity, city, NameKind::plain);
            slot_choice(e, country);
            distractor_fill(
                e, tables.coordtotal,
                [&](int c) -> const std::string& { return at(tables.coordcountries, c); },
                [&](int c) { return city_in(city, tables.coordcountries[c]); }, /*capped=*/false,
                [&](int c) { return same_continent(tables, tables.coordcountries[c], country); });
        } else {
            question.questiontext = worded(e, kCityInCountry, country, NameKind::country);
            slot_choice(e, city);
            distractor_fill(
                e, tables.coordtotal,
                [&](int c) -> const std::string& { return at(tables.coordcities, c); },
                [&](int c) {
                    return tables.coordcountries[c] == country ||
                           city_in(tables.coordcities[c], country);
                },
                /*capped=*/false,
                [&](int c) { return same_continent(tables, tables.coordcountries[c], country); });
        }
    }
    question_start(e);
}

}  // namespace globequiz::questions
