#pragma once

#include <optional>
#include <string_view>

namespace globequiz {
struct Catalogue;
}

// What makes a wrong answer near the right one, for expert questions: the same continent, a
// year of the same time, a number of the same size.
namespace globequiz::questions {

// The region of a country by the region table (a continent, or Oceania), "" for a name it
// does not place; for a pair ("China/Nepal"), that of its first country.
std::string_view continent_of(const Catalogue& tables, std::string_view country);

// Whether both countries lie on one continent (a country the nation table does not place is
// near to none).
bool same_continent(const Catalogue& tables, std::string_view a, std::string_view b);

// A year written as the tables write it ("1756", "356 BC"), as a signed number; none for a
// text that is no year.
std::optional<int> year_of(std::string_view text);

// Whether two years lie at most `years` apart (none for a text that is no year).
bool years_apart_at_most(std::string_view a, std::string_view b, int years);

// Whether `candidate` lies within a factor of two of `correct`: from half of it to twice it.
// Zero is near only to zero.
bool within_factor_of_two(int correct, int candidate);

}  // namespace globequiz::questions
