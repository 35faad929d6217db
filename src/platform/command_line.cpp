#include "platform/command_line.h"

#include <algorithm>
#include <cctype>

namespace globequiz::platform {

namespace {

// Where the help of every option starts in --help.
constexpr std::size_t kHelpColumn = 23;

const OptionSpec* find_option(std::span<const OptionSpec> options, std::string_view name) {
    const auto it = std::find_if(options.begin(), options.end(),
                                 [&](const OptionSpec& o) { return o.name == name; });
    return it == options.end() ? nullptr : &*it;
}

std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    for (std::size_t from = 0;;) {
        const std::size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at == std::string_view::npos ? at : at - from));
        if (at == std::string_view::npos)
            return parts;
        from = at + separator.size();
    }
}

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

bool is_word_char(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

// Running text for roff: a backslash is written as one, an option's dashes and a minus sign
// as minus signs (a hyphen inside a word, "start-up", stays a hyphen), and a line that would
// begin with a control character is guarded.
std::string roff(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\') {
            out += "\\e";
        } else if (c == '-' && (i == 0 || !is_word_char(text[i - 1]) ||
                                (i + 1 < text.size() && text[i + 1] == '-'))) {
            out += "\\-";
        } else {
            if ((c == '.' || c == '\'') && (out.empty() || out.back() == '\n'))
                out += "\\&";
            out += c;
        }
    }
    return out;
}

// A program's name for roff, each of its dashes a minus sign, as it is typed.
std::string roff_name(std::string_view name) {
    std::string out;
    for (char c : name)
        out += c == '-' ? std::string("\\-") : std::string(1, c);
    return out;
}

// Paragraphs apart by a blank line, as roff paragraphs.
std::string roff_paragraphs(std::string_view text) {
    std::string out;
    bool first = true;
    for (std::string_view paragraph : split(text, "\n\n")) {
        if (!first)
            out += ".PP\n";
        first = false;
        out += roff(paragraph) + "\n";
    }
    return out;
}

}  // namespace

std::variant<std::vector<GivenOption>, std::string> read_options(
    std::span<const OptionSpec> options, const std::vector<std::string>& args) {
    std::vector<GivenOption> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const std::size_t equals = arg.starts_with("--") ? arg.find('=') : std::string::npos;
        const std::string_view name =
            arg == "-h" ? std::string_view("--help") : std::string_view(arg).substr(0, equals);
        const OptionSpec* option = find_option(options, name);
        if (!option)
            return "unknown option \"" + std::string(name) + "\" (--help lists the options)";
        if (option->value.empty()) {
            if (equals != std::string::npos)
                return std::string(name) + " takes no value, but \"" + arg + "\" gives one";
            given.push_back({option->name, ""});
        } else if (equals != std::string::npos) {
            given.push_back({option->name, arg.substr(equals + 1)});
        } else if (i + 1 < args.size()) {
            given.push_back({option->name, args[++i]});
        } else {
            return std::string(name) + " needs a value: " + std::string(name) + " " +
                   std::string(option->value);
        }
    }
    return given;
}

std::string help_text(const ProgramText& program) {
    const std::string name(program.name);
    std::string out =
        name + ": " + std::string(program.summary) + ".\n\nUsage: " + name + " [options]\n\n";
    for (const OptionSpec& option : program.options) {
        std::string left = "  " + std::string(option.name);
        if (!option.value.empty())
            left += " " + std::string(option.value);
        left += left.size() + 2 <= kHelpColumn ? std::string(kHelpColumn - left.size(), ' ')
                                               : std::string(2, ' ');
        bool first = true;
        for (std::string_view line : split(option.help, "\n")) {
            out += (first ? left : std::string(kHelpColumn, ' ')) + std::string(line) + "\n";
            first = false;
        }
    }
    out += "\nA value may also follow its option after an equals sign (--name=value).\n";
    for (const TextSection& section : program.sections) {
        if (section.in_help)
            out += "\n" + std::string(section.text) + "\n";
    }
    return out;
}

std::string manual_page(const ProgramText& program, std::string_view version,
                        std::string_view date) {
    const std::string name = roff_name(program.name);
    std::string out = ".TH " + upper(name) + " 6 \"" + std::string(date) + "\" \"" + name + " " +
                      roff(version) + "\" \"Games\"\n";
    out += ".SH NAME\n" + name + " \\- " + roff(program.summary) + "\n";
    out += ".SH SYNOPSIS\n.B " + name + "\n.RI [ options ]\n";
    out += ".SH DESCRIPTION\n" + roff_paragraphs(program.description);
    out += ".SH OPTIONS\n";
    const auto with_value = std::find_if(program.options.begin(), program.options.end(),
                                         [](const OptionSpec& o) { return !o.value.empty(); });
    if (with_value != program.options.end()) {
        const std::string option = roff(with_value->name);
        const std::string value = roff(with_value->value);
        out += "An option's value is the next argument or follows an equals sign: \\fB" + option +
               "\\fR \\fI" + value + "\\fR and \\fB" + option + "=\\fR\\fI" + value +
               "\\fR are the same.\n";
    }
    for (const OptionSpec& option : program.options) {
        out += ".TP\n\\fB" + roff(option.name) + "\\fR";
        if (!option.value.empty())
            out += " \\fI" + roff(option.value) + "\\fR";
        std::string help;
        for (std::string_view line : split(option.help, "\n")) {
            const auto start = line.find_first_not_of(' ');
            if (start == std::string_view::npos)
                continue;
            help += (help.empty() ? "" : " ") + std::string(line.substr(start));
        }
        out += "\n" + roff(help) + "\n";
    }
    for (const TextSection& section : program.sections)
        out += ".SH " + roff(section.title) + "\n" + roff_paragraphs(section.text);
    if (!program.see_also.empty()) {
        out += ".SH SEE ALSO\n";
        for (std::size_t i = 0; i < program.see_also.size(); ++i) {
            const std::string_view page = program.see_also[i];
            const std::size_t paren = page.find('(');
            out += ".BR " + roff_name(page.substr(0, paren)) + " " +
                   std::string(page.substr(paren == std::string_view::npos ? page.size() : paren)) +
                   (i + 1 < program.see_also.size() ? " ,\n" : "\n");
        }
    }
    return out;
}

}  // namespace globequiz::platform
