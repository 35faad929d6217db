#pragma once

#include <string_view>

// Rules that keep a wrong answer from also being right.
namespace globequiz {

struct Catalogue;

// Whether a button showing `shown` would also be right where `correct` is: equal texts;
// texts that share a part, where a text names several places joined by "/"
// ("Argentina/Brazil" and "Brazil"); a listed pair of names for one place; or `correct` a
// state of the past whose place is `shown` today ("West Germany" for Munich in 1972, so
// "Germany" is right too; not the other way round: in 2014 "West Germany" is simply wrong).
bool same_answer(std::string_view shown, std::string_view correct);

// Whether a state existed in `year`: West Germany from 1949 to 1990, Germany before and after
// those years, the Soviet Union from 1922 to 1991, and so on; every name not listed counts as
// existing. A state that had gone, or was still to come, is no answer about that year, not
// even a wrong one.
bool existed_in(std::string_view country, int year);

// Whether two flags are too much alike to be told apart on a phone's screen, by country name
// from the reviewed list of look-alike flags.
bool flags_look_alike(std::string_view a, std::string_view b);

// Whether two landmark pictures are too much alike to be told apart, by landmark name from
// the reviewed list.
bool landmarks_look_alike(std::string_view a, std::string_view b);

// Whether a question text gives its answer away: a word of the answer that names something
// (not "United", "South", "City" and the like) stands in the text as a word, or as the
// word's adjective or stem ("Indian" for India, "Chinese" for China, "Roman" for Rome,
// "Tunis" for Tunisia, "Mexico" for Mexico City), or the text holds the answer's adjective
// of another form ("French", "US"). Each part of an answer joined by "/" counts alone.
bool gives_away(std::string_view text, std::string_view answer);

// Whether a question naming one thing by another gives its answer away: as gives_away, or a
// word of the text and a word of the answer grow from one stem, the way a field of study is
// named after what it studies ("volcanoes", "volcanology"; "genes", "genetics"), a currency
// after its country ("Bolivia", "boliviano") or a capital like its country ("Brazil",
// "Brasília"; "Algeria", "Algiers"). Either way round: the text may hold the longer word.
// Names that merely look alike count too ("Austria", "Australia"), so the rule serves only
// where both texts are the two sides of one row.
bool named_alike(std::string_view text, std::string_view answer);

// Whether the country has a city of this name: a row of the city table, or a notable city
// that shares a name with one (the homonym table).
bool has_city_named(const Catalogue& c, std::string_view city, std::string_view country);

// Whether `answer` is right as well for the row named `row` in a question whose answer
// column is `column` ("personcountry", "landmarkcity", "landmarkcountry" or "continent"),
// by the reviewed table of answers also right.
bool also_right(const Catalogue& c, std::string_view column, std::string_view row,
                std::string_view answer);

}  // namespace globequiz
