// Type 6: the currency of a country, or the country that uses a currency. Many countries
// share a currency, so the country kind never offers another country that uses it.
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

constexpr std::array<Wording, 5> kCurrencyOfCountry{{
    {"", " uses which of the following currencies?"},
    {"Which of the following currencies is used by ", "?"},
    {"Name the currency of ", "."},
    {"Which monetary unit does ", " use?"},
    {"", " uses which of these four currencies?"},
}};

constexpr std::array<Wording, 4> kCountryOfCurrency{{
    {"Which of the following countries uses ", " as its currency?"},
    {"Name the country that has ", " as its currency."},
    {"In which of these countries is ", " the monetary unit?"},
    {"Which of these four countries has ", " as its currency?"},
}};

// Whether any row has the country using the currency.
bool uses(const Catalogue& s, const std::string& country, const std::string& money) {
    return any_row(s.currencytotal, [&](int r) {
        return s.currencycountry[r] == country && s.currency[r] == money;
    });
}

}  // namespace

void currency_question(Core& e) {
    QuestionState& question = e.part<QuestionState>();
    AskedLists& lists = e.part<AskedLists>();
    const Catalogue& tables = e.catalogue();
    const int kind = choose_kind(e, 2);
    if (kind == 1) {
        const int row = asked_draw(
            e,
            {.list = lists.currencyasked,
             .total = tables.currencytotal,
             .threshold = 10,
             .eligible =
                 [&](int r) { return !named_alike(tables.currencycountry[r], tables.currency[r]); },
             .count_eligible_only = true});
        const Wording& w = kCurrencyOfCountry[choose_wording(e, 5) - 1];
        question.questiontext =
            w.around(in_sentence(tables.currencycountry[row], NameKind::country, w.before.empty()));
        const std::string& country = tables.currencycountry[row];
        slot_choice(e, tables.currency[row]);
        // A country that fills two rows uses both currencies.
        distractor_fill(
            e, tables.currencytotal,
            [&](int c) -> const std::string& { return tables.currency[c]; },
            [&](int c) { return uses(tables, country, tables.currency[c]); }, /*capped=*/false,
            [&](int c) { return same_continent(tables, tables.currencycountry[c], country); });
    } else {
        const int row = asked_draw(
            e,
            {.list = lists.currencycountryasked,
             .total = tables.currencytotal,
             .threshold = 10,
             .eligible =
                 [&](int r) { return !named_alike(tables.currency[r], tables.currencycountry[r]); },
             .count_eligible_only = true});
        const std::string& money = tables.currency[row];
        const Wording& w = kCountryOfCurrency[choose_wording(e, 4) - 1];
        question.questiontext = w.around(in_sentence(money, NameKind::currency, w.before.empty()));
        slot_choice(e, tables.currencycountry[row]);
        distractor_fill(
            e, tables.currencytotal,
            [&](int c) -> const std::string& { return tables.currencycountry[c]; },
            [&](int c) {
                return tables.currency[c] == money ||
                       uses(tables, tables.currencycountry[c], money);
            },
            /*capped=*/false,
            [&](int c) {
                return same_continent(tables, tables.currencycountry[c],
                                      tables.currencycountry[row]);
            });
    }
    question_start(e);
}

}  // namespace globequiz::questions
