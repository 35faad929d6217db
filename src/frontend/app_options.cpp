#include "frontend/app_options.h"

#include <charconv>

#include "build_info.h"
#include "platform/command_line.h"

namespace globequiz::frontend {

namespace {

constexpr platform::OptionSpec kOptions[] = {
    {"--seed", "N", "random source seed: the same seed asks the same questions"},
    {"--assets", "DIR", "folder with content/, pictures/, fonts/ and layout/"},
    {"--store", "DIR", "records folder (default: the player's own, as the terminal game uses)"},
    {"--screenshots", "DIR", "draw every screen at a fixed seed into DIR as PNG files, then exit"},
    {"--renderer", "KIND",
     "auto | software | accelerated (default auto: the software renderer\n"
     "where OpenGL itself would run in software)"},
    {"--size", "WxH", "open the window at W x H screen units"},
    {"--mute", "", "play no sound (the main menu's sound switch turns it off for good)"},
    {"--trace", "FILE", "write what the game shows, asks and assesses as JSON Lines"},
    {"--exit-after-frames", "N",
     "leave after N frames, one each display tick whether or not the\n"
     "screen changed; the first is the first painted (for start-up\n"
     "measurements)"},
    {"--report-first-frame", "",
     "print when the first frame was presented, in microseconds since\n"
     "1970 (for start-up measurements)"},
    {"--version", "", "print the version and exit"},
    {"--help", "", "print this help and exit"},
};

constexpr platform::TextSection kSections[] = {
    {"KEYS",
     "Keys: 1-4 or A-D answer, Enter or Space activates, Tab and the arrow keys move the focus,\n"
     "Escape opens the menu in a game and goes back to the main menu elsewhere, F11 or Alt+Enter\n"
     "toggles full screen; on the About screen a tap on the credits or Page Down and Page Up turn\n"
     "their pages.",
     true},
    {"FILES",
     "The records are kept in $XDG_DATA_HOME/globequiz (~/.local/share/globequiz when\n"
     "XDG_DATA_HOME is not set), where the terminal game globequiz-sim keeps them too. The game's\n"
     "tables, pictures and fonts are in share/globequiz/assets of the installation\n"
     "(/usr/share/globequiz/assets for /usr/bin/globequiz).",
     false},
    {"EXIT STATUS",
     "0 when the game ends normally; 1 when it cannot start or go on, as with a missing or\n"
     "broken asset or a records folder it cannot use (the message names the file and what is\n"
     "wrong); 2 for a bad command line; 3 when no window could be opened.",
     false},
};

constexpr std::string_view kSeeAlso[] = {"globequiz-sim(6)"};

}  // namespace

const platform::ProgramText& app_program_text() {
    static const platform::ProgramText text{
        .name = "globequiz",
        .summary = "the Globe Quiz game in a window",
        .options = kOptions,
        .description =
            "Globe Quiz is a timed quiz about the world: flags, country outlines, landmarks,\n"
            "famous people, capitals and cities, currencies, map coordinates, continents and\n"
            "borders, alliances, the Olympics and the World Cup, fields of study and general\n"
            "knowledge. Each question has four answers; a game lasts 120 seconds, each question\n"
            "has 30 seconds of its own, a right answer scores the seconds left on it and a wrong\n"
            "one costs 5 seconds. Lifetime records stay on the computer and earn medals.\n"
            "\n"
            "The window is a phone-shaped screen that can be resized to any size and shape.\n"
            "Losing focus, minimising or hiding it pauses a question's clocks.",
        .sections = kSections,
        .see_also = kSeeAlso,
    };
    return text;
}

std::string app_usage() {
    return platform::help_text(app_program_text());
}

std::string app_version() {
    return "globequiz " + std::string(build_info::kVersion) + "\n";
}

std::variant<AppOptions, std::string> parse_app_options(const std::vector<std::string>& args) {
    auto read = platform::read_options(kOptions, args);
    if (auto* problem = std::get_if<std::string>(&read))
        return *problem;
    AppOptions options;
    for (const auto& [name, text] : std::get<std::vector<platform::GivenOption>>(read)) {
        const std::string option(name);
        if (option == "--help") {
            options.help = true;
            continue;
        }
        if (option == "--version") {
            options.version = true;
            continue;
        }
        if (option == "--mute") {
            options.mute = true;
            continue;
        }
        if (option == "--report-first-frame") {
            options.report_first_frame = true;
            continue;
        }
        if (text.empty())
            return option + " needs a value that is not empty";
        if (option == "--seed") {
            std::uint64_t seed = 0;
            const char* end = text.data() + text.size();
            auto [ptr, ec] = std::from_chars(text.data(), end, seed);
            if (ec != std::errc() || ptr != end)
                return "--seed takes a whole number from 0 to 18446744073709551615, not \"" + text +
                       "\"";
            options.seed = seed;
        } else if (option == "--assets") {
            options.assets = text;
        } else if (option == "--store") {
            options.store = text;
        } else if (option == "--screenshots") {
            options.screenshots = text;
        } else if (option == "--renderer") {
            if (text == "auto") {
                options.renderer = RendererChoice::automatic;
            } else if (text == "software") {
                options.renderer = RendererChoice::software;
            } else if (text == "accelerated") {
                options.renderer = RendererChoice::accelerated;
            } else {
                return "--renderer takes auto, software or accelerated, not \"" + text + "\"";
            }
        } else if (option == "--trace") {
            options.trace = text;
        } else if (option == "--size") {
            const auto x = text.find('x');
            int w = 0;
            int h = 0;
            const char* begin = text.data();
            const char* end = begin + text.size();
            const bool ok = x != std::string::npos &&
                            std::from_chars(begin, begin + x, w).ptr == begin + x &&
                            std::from_chars(begin + x + 1, end, h).ptr == end && w >= 1 && h >= 1 &&
                            w <= 16384 && h <= 16384;
            if (!ok)
                return "--size takes a width and height such as 480x800, not \"" + text + "\"";
            options.width = w;
            options.height = h;
        } else if (option == "--exit-after-frames") {
            int n = 0;
            const char* end = text.data() + text.size();
            auto [ptr, ec] = std::from_chars(text.data(), end, n);
            if (ec != std::errc() || ptr != end || n < 1)
                return "--exit-after-frames takes a whole number above 0, not \"" + text + "\"";
            options.exit_after_frames = n;
        }
    }
    return options;
}

}  // namespace globequiz::frontend
