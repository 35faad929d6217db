#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace globequiz::platform {

// One option of a program's command line. A program keeps its options in one table, from
// which come the reading of its arguments, its --help text and its manual page, so that the
// three never disagree.
struct OptionSpec {
    std::string_view name;   // "--seed"
    std::string_view value;  // the placeholder of its value in the help ("N"); empty: a flag
    std::string_view help;   // what it does; '\n' breaks a line in --help
};

// One option as the command line gave it, in the order given.
struct GivenOption {
    std::string_view name;  // the table's name ("--help" for "-h")
    std::string value;      // empty for a flag
};

// A part of a program's description after its options: a section of the manual page
// and, where `in_help`, a paragraph of its --help text (its lines kept there as written).
struct TextSection {
    std::string_view title;  // "EXIT STATUS"
    std::string_view text;   // paragraphs apart by a blank line
    bool in_help = false;
};

// A program's description, for its --help text and its manual page.
struct ProgramText {
    std::string_view name;     // "globequiz"
    std::string_view summary;  // one line, without a full stop: "the Globe Quiz game"
    std::span<const OptionSpec> options;
    // The manual page's description; paragraphs apart by a blank line.
    std::string_view description;
    // Sections after the options ("KEYS", "FILES", "EXIT STATUS").
    std::span<const TextSection> sections;
    std::span<const std::string_view> see_also;  // other manual pages, "globequiz-sim(6)"
};

// Reads `args` (without the program's name) against `options`. An option's value comes as
// "--name value" or "--name=value"; a flag takes none, and "-h" is "--help". Returns the
// options in their order, or a message naming the first unknown option, missing value or
// value given to a flag. What a value means is left to the caller.
std::variant<std::vector<GivenOption>, std::string> read_options(
    std::span<const OptionSpec> options, const std::vector<std::string>& args);

// The --help text: the summary, the usage line, one entry per option, then the sections
// shown in it.
std::string help_text(const ProgramText& program);

// The program's manual page in section 6 (games), in the man macros of roff.
// `date` is the release's date as YYYY-MM-DD.
std::string manual_page(const ProgramText& program, std::string_view version,
                        std::string_view date);

}  // namespace globequiz::platform
