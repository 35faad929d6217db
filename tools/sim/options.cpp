#include "options.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <sstream>

#include "platform/command_line.h"

namespace globequiz::sim {

namespace {

// Longer than any question lasts: a larger wait would overflow the tick count.
constexpr double kMostAnswerAfter = 3600;

template <typename T>
bool parse_number(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool parse_real(const std::string& text, double& out) {
    // from_chars for doubles is not in every standard library this builds with.
    std::istringstream in(text);
    in >> out;
    return !in.fail() && in.eof();
}

constexpr platform::OptionSpec kOptions[] = {
    {"--seed", "N", "random source seed (default: random)"},
    {"--games", "N", "games to play (default 1)"},
    {"--player", "KIND", "perfect | wrong | idle | random | accuracy:P (P from 0 to 1)"},
    {"--answer-after", "S", "seconds the player waits before tapping (default 2)"},
    {"--off", "LIST",
     "subject groups switched off, e.g. 1,4\n"
     "(1 currency, 2 Olympics and World Cup, 3 shapes, 4 alliances,\n"
     " 5 studies, 6 coordinates)"},
    {"--expert", "", "expert questions: wrong answers drawn near the right one"},
    {"--review", "", "open the review after each game and check it lists the game's questions"},
    {"--background", "N", "lose and regain the foreground at about N moments per game"},
    {"--daily", "DATE",
     "play DATE's daily challenge (YYYY-MM-DD) as the first game; print\n"
     "its questions and the text its \"Share\" gives"},
    {"--store", "DIR", "records folder (default: a fresh temporary folder, removed at exit)"},
    {"--trace", "FILE", "write a JSON Lines trace to FILE (\"-\" for standard output)"},
    {"--assets", "DIR",
     "folder holding content/ (default: the installed assets beside the\n"
     "program, or the source tree's when run from the build tree)"},
    {"--dump-catalogue", "", "print the loaded content tables as one JSON object, then exit"},
    {"--characters", "",
     "print every character the game can show (UTF-8, in code point\n"
     "order, then a line end), then exit: what a font must draw"},
    {"--print-records", "", "print the stored records of --store, then exit"},
    {"--play", "", "play in the terminal in real time"},
    {"--bench", "",
     "play a fixed set of seeded games; print the digest of their traces\n"
     "and the games per second (only --assets goes with it)"},
    {"--help", "", "this text"},
    {"--version", "", "print the version, then exit"},
};

constexpr platform::TextSection kSections[] = {
    {"EXIT STATUS",
     "0 when every game was played; 1 when it cannot start or go on, as with missing or broken\n"
     "assets or a records folder it cannot use (the message names the file and what is wrong);\n"
     "2 for a bad command line.",
     false},
};

constexpr std::string_view kSeeAlso[] = {"globequiz(6)"};

}  // namespace

const platform::ProgramText& program_text() {
    static const platform::ProgramText text{
        .name = "globequiz-sim",
        .summary = "the Globe Quiz engine, headless or in the terminal",
        .options = kOptions,
        .description =
            "globequiz-sim plays Globe Quiz without a window. By default it plays whole games\n"
            "headless on virtual time with a player of the chosen kind, as fast as the machine\n"
            "allows, and can write what each game shows, asks and assesses as a JSON Lines trace:\n"
            "the tool for tests, measurements and checks of the content. With --play it is the\n"
            "terminal game, played in real time with the keyboard.\n"
            "\n"
            "A seed reproduces every question of a session on every machine.",
        .sections = kSections,
        .see_also = kSeeAlso,
    };
    return text;
}

std::string usage() {
    return platform::help_text(program_text());
}

std::variant<Options, std::string> parse_options(const std::vector<std::string>& args) {
    auto read = platform::read_options(kOptions, args);
    if (auto* problem = std::get_if<std::string>(&read))
        return *problem;
    Options o;
    std::set<std::string_view> seen;
    for (const auto& [name, v] : std::get<std::vector<platform::GivenOption>>(read)) {
        const std::string arg(name);
        // Every option once: a repeated one is more likely a slip than a wish to override.
        if (!seen.insert(name).second)
            return arg + " is given twice";
        if (arg == "--help") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--dump-catalogue") {
            o.dump_catalogue = true;
        } else if (arg == "--characters") {
            o.characters = true;
        } else if (arg == "--print-records") {
            o.print_records = true;
        } else if (arg == "--play") {
            o.play = true;
        } else if (arg == "--bench") {
            o.bench = true;
        } else if (arg == "--seed") {
            std::uint64_t seed = 0;
            if (!parse_number(v, seed))
                return "--seed needs a whole number, got \"" + v + "\"";
            o.seed = seed;
        } else if (arg == "--games") {
            if (!parse_number(v, o.games) || o.games < 0) {
                return "--games needs a whole number of 0 or more, got \"" + v + "\"";
            }
        } else if (arg == "--player") {
            if (v == "perfect")
                o.player = PlayerKind::perfect;
            else if (v == "wrong")
                o.player = PlayerKind::wrong;
            else if (v == "idle")
                o.player = PlayerKind::idle;
            else if (v == "random")
                o.player = PlayerKind::random;
            else if (v.rfind("accuracy:", 0) == 0) {
                if (!parse_real(v.substr(9), o.accuracy) || o.accuracy < 0 || o.accuracy > 1)
                    return "--player accuracy:P needs P from 0 to 1, got \"" + v.substr(9) + "\"";
                o.player = PlayerKind::accuracy;
            } else {
                return "--player: unknown kind \"" + v +
                       "\" (perfect, wrong, idle, random, accuracy:P)";
            }
        } else if (arg == "--answer-after") {
            if (!parse_real(v, o.answer_after) || !(o.answer_after >= 0) ||
                o.answer_after > kMostAnswerAfter) {
                return "--answer-after needs seconds from 0 to " +
                       std::to_string(static_cast<int>(kMostAnswerAfter)) + ", got \"" + v + "\"";
            }
        } else if (arg == "--off") {
            // Split by hand: a stream would drop the empty item after a trailing comma.
            for (std::size_t from = 0;;) {
                const std::size_t comma = std::min(v.find(',', from), v.size());
                const std::string item = v.substr(from, comma - from);
                int group = 0;
                if (!parse_number(item, group) || group < 1 || group > 6) {
                    return "--off: \"" + item + "\" in \"" + v +
                           "\" is not a subject group from 1 to 6";
                }
                // Switching a group off twice would switch it back on.
                if (std::find(o.off.begin(), o.off.end(), group) != o.off.end())
                    return "--off: group " + item + " is named twice in \"" + v + "\"";
                o.off.push_back(group);
                if (comma == v.size())
                    break;
                from = comma + 1;
            }
        } else if (arg == "--expert") {
            o.expert = true;
        } else if (arg == "--review") {
            o.review = true;
        } else if (arg == "--background") {
            if (!parse_number(v, o.background) || o.background < 0) {
                return "--background needs a whole number of 0 or more, got \"" + v + "\"";
            }
        } else if (arg == "--daily") {
            o.daily = parse_date(v);
            if (!o.daily)
                return "--daily needs a date as YYYY-MM-DD, got \"" + v + "\"";
        } else if (arg == "--store") {
            if (v.empty())
                return "--store needs a folder";
            o.store = v;
        } else if (arg == "--trace") {
            if (v.empty())
                return "--trace needs a file name or -";
            o.trace = v;
        } else if (arg == "--assets") {
            if (v.empty())
                return "--assets needs a folder";
            o.assets = v;
        }
    }
    // The bench's games are fixed: an option that would change them would change its digest.
    if (o.bench && seen.size() != 1 + (seen.count("--assets") ? 1 : 0))
        return "--bench plays its own fixed games: give it no other option than --assets";
    if (o.print_records && o.store.empty())
        return "--print-records needs --store DIR: a fresh temporary folder holds no records";
    return o;
}

}  // namespace globequiz::sim
