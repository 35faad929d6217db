#include "options.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <sstream>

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

}  // namespace

std::string usage() {
    return R"(globequiz-sim: the Globe Quiz engine, headless or in the terminal.

Usage: globequiz-sim [options]

  --seed N             random source seed (default: random)
  --games N            games to play (default 1)
  --player KIND        perfect | wrong | idle | random | accuracy:P (P from 0 to 1)
  --answer-after S     seconds the player waits before tapping (default 2)
  --off LIST           subject groups switched off, e.g. 1,4
                       (1 currency, 2 Olympics and World Cup, 3 shapes, 4 alliances,
                        5 studies, 6 coordinates)
  --expert             expert questions: wrong answers drawn near the right one
  --background N       lose and regain the foreground at about N moments per game
  --store DIR          records folder (default: a fresh temporary folder, removed at exit)
  --trace FILE         write a JSON Lines trace to FILE ("-" for standard output)
  --assets DIR         folder holding content/ (default: the installed assets beside the
                       program, or the source tree's when run from the build tree)
  --dump-catalogue     print the loaded content tables as one JSON object, then exit
  --print-records      print the stored records of --store, then exit
  --play               play in the terminal in real time
  --help               this text
  --version            print the version, then exit
)";
}

std::variant<Options, std::string> parse_options(const std::vector<std::string>& args) {
    Options o;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size())
                return false;
            out = args[++i];
            return true;
        };
        std::string v;
        // Every option once: a repeated one is more likely a slip than a wish to override.
        const std::string name = arg == "-h" ? "--help" : arg;
        if (name.starts_with("--") && !seen.insert(name).second)
            return name + " is given twice";
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--dump-catalogue") {
            o.dump_catalogue = true;
        } else if (arg == "--print-records") {
            o.print_records = true;
        } else if (arg == "--play") {
            o.play = true;
        } else if (arg == "--seed") {
            std::uint64_t seed = 0;
            if (!value(v) || !parse_number(v, seed))
                return "--seed needs a whole number, got \"" + v + "\"";
            o.seed = seed;
        } else if (arg == "--games") {
            if (!value(v) || !parse_number(v, o.games) || o.games < 0) {
                return "--games needs a whole number of 0 or more, got \"" + v + "\"";
            }
        } else if (arg == "--player") {
            if (!value(v))
                return "--player needs a kind";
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
            if (!value(v) || !parse_real(v, o.answer_after) || !(o.answer_after >= 0) ||
                o.answer_after > kMostAnswerAfter) {
                return "--answer-after needs seconds from 0 to " +
                       std::to_string(static_cast<int>(kMostAnswerAfter)) + ", got \"" + v + "\"";
            }
        } else if (arg == "--off") {
            if (!value(v))
                return "--off needs a list of subject groups, e.g. 1,4";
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
        } else if (arg == "--background") {
            if (!value(v) || !parse_number(v, o.background) || o.background < 0) {
                return "--background needs a whole number of 0 or more, got \"" + v + "\"";
            }
        } else if (arg == "--store") {
            if (!value(o.store) || o.store.empty())
                return "--store needs a folder";
        } else if (arg == "--trace") {
            if (!value(o.trace) || o.trace.empty())
                return "--trace needs a file name or -";
        } else if (arg == "--assets") {
            if (!value(o.assets) || o.assets.empty())
                return "--assets needs a folder";
        } else {
            return "unknown option \"" + arg + "\" (see --help)";
        }
    }
    if (o.print_records && o.store.empty())
        return "--print-records needs --store DIR: a fresh temporary folder holds no records";
    return o;
}

}  // namespace globequiz::sim
