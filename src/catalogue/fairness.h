#pragma once

#include <string_view>

// Rules that keep a wrong answer from also being right.
namespace globequiz {

// Whether a button showing `shown` would also be right where `correct` is: equal texts;
// texts that share a part, where a text names several places joined by "/"
// ("Argentina/Brazil" and "Brazil"); a listed pair of names for one place; or `correct` a
// state of the past whose place is `shown` today ("West Germany" for Munich in 1972, so
// "Germany" is right too; not the other way round: in 2014 "West Germany" is simply wrong).
bool same_answer(std::string_view shown, std::string_view correct);

// Whether two flags are too much alike to be told apart on a phone's screen, by country name
// from the reviewed list of look-alike flags.
bool flags_look_alike(std::string_view a, std::string_view b);

}  // namespace globequiz
