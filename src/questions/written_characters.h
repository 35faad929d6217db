#pragma once

#include <string_view>

namespace globequiz::questions {

// The dash between the goals of a final ("3–1"). Every other character of a question comes
// from the content tables or is plain ASCII; a character the generators write themselves is
// named here, so the fonts are checked against (and cut down to) it too.
inline constexpr std::string_view kScoreDash = "–";
inline constexpr std::string_view kWrittenCharacters = kScoreDash;

}  // namespace globequiz::questions
