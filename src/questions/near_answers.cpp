#include "questions/near_answers.h"

#include <cstdlib>

#include "catalogue/leading_number.h"
#include "shell/app_state.h"

namespace globequiz::questions {

std::string_view continent_of(const AppState& s, std::string_view country) {
    country = country.substr(0, country.find('/'));
    for (int r = 1; r <= s.regiontotal; ++r) {
        if (s.regioncountry[r] == country)
            return s.region[r] == "X" ? std::string_view() : std::string_view(s.region[r]);
    }
    return {};
}

bool same_continent(const AppState& s, std::string_view a, std::string_view b) {
    const std::string_view continent = continent_of(s, a);
    return !continent.empty() && continent == continent_of(s, b);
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
