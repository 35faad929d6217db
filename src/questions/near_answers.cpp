#include "questions/near_answers.h"

#include <cstdlib>

#include "catalogue/catalogue.h"
#include "catalogue/leading_number.h"

namespace globequiz::questions {

std::string_view continent_of(const Catalogue& tables, std::string_view country) {
    country = country.substr(0, country.find('/'));
    for (int r = 1; r <= tables.regiontotal; ++r) {
        if (tables.regioncountry[r] == country)
            return tables.region[r] == "X" ? std::string_view()
                                           : std::string_view(tables.region[r]);
    }
    return {};
}

bool same_continent(const Catalogue& tables, std::string_view a, std::string_view b) {
    const std::string_view continent = continent_of(tables, a);
    return !continent.empty() && continent == continent_of(tables, b);
}

std::optional<int> year_of(std::string_view text) {
    const std::optional<int> number = leading_number(text);
    if (!number)
        return std::nullopt;
    return text.ends_with(" BC") ? -*number : *number;
}

bool years_apart_at_most(std::string_view a, std::string_view b, int years) {
    const std::optional<int> x = year_of(a);
    const std::optional<int> y = year_of(b);
    return x && y && std::abs(*x - *y) <= years;
}

bool within_factor_of_two(int correct, int candidate) {
    if (correct == 0 || candidate == 0)
        return correct == candidate;
    return 2 * candidate >= correct && candidate <= 2 * correct;
}

}  // namespace globequiz::questions
