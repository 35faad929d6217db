#pragma once

#include <iosfwd>
#include <string_view>

namespace globequiz {

// Writes `line` and a newline to `out`, or to standard error when `out` is null, and flushes
// it. Standard error is written through C's stdio rather than std::cerr: a program whose only
// stream is standard error then carries none of the C++ streams' machinery (the browser build,
// where it is a fifth of the C++ library).
void log_line(std::ostream* out, std::string_view line);

}  // namespace globequiz
