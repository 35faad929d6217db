#include "platform/command_line.h"

#include <gtest/gtest.h>

namespace globequiz::platform {
namespace {

constexpr OptionSpec kOptions[] = {
    {"--seed", "N", "random source seed"},
    {"--store", "DIR", "records folder\n(created when missing)"},
    {"--exit-after-frames", "N", "leave after N frames"},
    {"--help", "", "print this help"},
};

std::string given_text(const std::vector<GivenOption>& given) {
    std::string out;
    for (const auto& [name, value] : given)
        out += std::string(name) + "=[" + value + "] ";
    return out;
}

TEST(CommandLine, ValuesComeAfterASpaceOrAnEqualsSignAndEveryFaultIsNamed) {
    const struct {
        std::vector<std::string> args;
        std::string read;   // the options read, as given_text writes them; empty: an error
        std::string error;  // the error's text
    } cases[] = {
        {{"--seed", "5", "--store=/tmp/a"}, "--seed=[5] --store=[/tmp/a] ", ""},
        {{"--seed=5", "--store", "/tmp/a"}, "--seed=[5] --store=[/tmp/a] ", ""},
        // Only the first equals sign ends the name; a value may hold more of them.
        {{"--store=a=b"}, "--store=[a=b] ", ""},
        // An empty value after an equals sign is a value; the program decides if it is good.
        {{"--seed="}, "--seed=[] ", ""},
        // The next argument is the value even when it looks like an option, as before.
        {{"--store", "--seed"}, "--store=[--seed] ", ""},
        {{"-h", "--help"}, "--help=[] --help=[] ", ""},
        {{}, "", ""},
        {{"--seed"}, "", "--seed needs a value: --seed N"},
        {{"--seed", "1", "--store"}, "", "--store needs a value: --store DIR"},
        {{"--help=yes"}, "", "--help takes no value, but \"--help=yes\" gives one"},
        {{"--frobnicate"}, "", "unknown option \"--frobnicate\" (--help lists the options)"},
        {{"--frobnicate=1"}, "", "unknown option \"--frobnicate\" (--help lists the options)"},
        // No abbreviations: a prefix of an option is not that option.
        {{"--se", "1"}, "", "unknown option \"--se\" (--help lists the options)"},
        {{"-s", "1"}, "", "unknown option \"-s\" (--help lists the options)"},
        {{"seed=1"}, "", "unknown option \"seed=1\" (--help lists the options)"},
        {{"--SEED", "1"}, "", "unknown option \"--SEED\" (--help lists the options)"},
    };
    for (const auto& c : cases) {
        const auto read = read_options(kOptions, c.args);
        if (c.error.empty()) {
            ASSERT_TRUE(std::holds_alternative<std::vector<GivenOption>>(read))
                << std::get<std::string>(read);
            EXPECT_EQ(given_text(std::get<std::vector<GivenOption>>(read)), c.read);
        } else {
            ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.error;
            EXPECT_EQ(std::get<std::string>(read), c.error);
        }
    }
}

constexpr TextSection kSections[] = {
    {"KEYS", "Keys: 1-4 answer.", true},
    {"EXIT STATUS", ".5 is no status;\n'quoted' start, back\\slash.\n\nSecond paragraph.", false},
};
constexpr std::string_view kSeeAlso[] = {"other-game(6)", "records(5)"};

const ProgramText kProgram{
    .name = "quiz-tool",
    .summary = "a start-up test",
    .options = kOptions,
    .description = "First paragraph.\n\nSecond one, about --seed and -h.",
    .sections = kSections,
    .see_also = kSeeAlso,
};

TEST(CommandLine, HelpAlignsTheOptionsAndShowsOnlyItsOwnSections) {
    EXPECT_EQ(help_text(kProgram),
              "quiz-tool: a start-up test.\n"
              "\n"
              "Usage: quiz-tool [options]\n"
              "\n"
              "  --seed N             random source seed\n"
              "  --store DIR          records folder\n"
              "                       (created when missing)\n"
              "  --exit-after-frames N  leave after N frames\n"
              "  --help               print this help\n"
              "\n"
              "A value may also follow its option after an equals sign (--name=value).\n"
              "\n"
              "Keys: 1-4 answer.\n");
}

TEST(CommandLine, ManualPageEscapesForRoffAndListsEveryOption) {
    const std::string page = manual_page(kProgram, "1.2", "2026-12-25");
    const std::string expected_parts[] = {
        ".TH QUIZ\\-TOOL 6 \"2026-12-25\" \"quiz\\-tool 1.2\" \"Games\"\n",
        ".SH NAME\nquiz\\-tool \\- a start-up test\n",
        "First paragraph.\n.PP\nSecond one, about \\-\\-seed and \\-h.\n",
        "\\fB\\-\\-seed\\fR \\fIN\\fR and \\fB\\-\\-seed=\\fR\\fIN\\fR are the same.\n",
        ".TP\n\\fB\\-\\-seed\\fR \\fIN\\fR\nrandom source seed\n",
        // A help's lines are one paragraph in the manual.
        ".TP\n\\fB\\-\\-store\\fR \\fIDIR\\fR\nrecords folder (created when missing)\n",
        ".TP\n\\fB\\-\\-help\\fR\nprint this help\n",
        ".SH KEYS\nKeys: 1-4 answer.\n",
        // Control characters at a line's start are guarded; a backslash is printed.
        ".SH EXIT STATUS\n\\&.5 is no status;\n\\&'quoted' start, back\\eslash.\n.PP\n"
        "Second paragraph.\n",
        ".SH SEE ALSO\n.BR other\\-game (6) ,\n.BR records (5)\n",
    };
    for (const std::string& part : expected_parts)
        EXPECT_NE(page.find(part), std::string::npos) << part << "\nnot in:\n" << page;
    // Every line of the page is a request or text, none a stray empty line (a blank line in
    // roff is a paragraph break of its own).
    EXPECT_EQ(page.find("\n\n"), std::string::npos) << page;
}

}  // namespace
}  // namespace globequiz::platform
