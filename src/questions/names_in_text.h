#pragma once

#include <string>
#include <string_view>

// How a table value is written inside a question. Answer buttons show the values bare.
namespace globequiz::questions {

enum class NameKind {
    country,   // "the United States", "the Netherlands"; "France"
    currency,  // "the krona"
    landmark,  // "the Taj Mahal"; "Big Ben"
    plain,     // a city, landmark, person, field of study, ...: as it is
};

// `name` as it stands in a sentence: with "the" where English puts it there, two countries
// joined by "/" as "A and B", and with a capital letter when it opens the sentence.
std::string in_sentence(std::string_view name, NameKind kind, bool opens_sentence = false);

// Whether English writes "the" before this country's name inside a sentence.
bool takes_the(std::string_view country);

// Whether English writes "the" before this landmark's name inside a sentence.
bool landmark_takes_the(std::string_view landmark);

}  // namespace globequiz::questions
