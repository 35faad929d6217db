#include "frontend/app_options.h"

#include <charconv>

#include "build_info.h"

namespace globequiz::frontend {

std::string app_usage() {
    return R"(globequiz: the Globe Quiz game in a window.

Usage: globequiz [options]

  --seed N             random source seed: the same seed asks the same questions
  --assets DIR         folder with content/, pictures/, fonts/ and layout/
  --store DIR          records folder (default: the player's own, as the terminal game uses)
  --screenshots DIR    draw every screen at a fixed seed into DIR as PNG files, then exit
  --renderer KIND      auto | software | accelerated (default auto: the software renderer
                       where OpenGL itself would run in software)
  --size WxH           open the window at W x H screen units
  --trace FILE         write what the game shows, asks and assesses as JSON Lines
  --exit-after-frames N  leave after N frames, one each display tick whether or not the
                         screen changed; the first is the first painted (for start-up
                         measurements)
  --version            print the version and exit
  --help               print this help and exit

Keys: 1-4 or A-D answer, Enter or Space activates, Tab and the arrow keys move the focus,
Escape opens the menu in a game and goes back to the main menu elsewhere, F11 or Alt+Enter
toggles full screen; on the About screen a tap on the credits or Page Down and Page Up turn
their pages.
)";
}

std::string app_version() {
    return "globequiz " + std::string(build_info::kVersion) + "\n";
}

std::variant<AppOptions, std::string> parse_app_options(const std::vector<std::string>& args) {
    AppOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const auto value = [&](std::string& out) -> std::optional<std::string> {
            if (i + 1 >= args.size())
                return arg + " needs a value";
            out = args[++i];
            if (out.empty())
                return arg + " needs a value that is not empty";
            return std::nullopt;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--seed") {
            if (auto problem = value(text))
                return *problem;
            std::uint64_t seed = 0;
            const char* end = text.data() + text.size();
            auto [ptr, ec] = std::from_chars(text.data(), end, seed);
            if (ec != std::errc() || ptr != end)
                return "--seed takes a whole number from 0 to 18446744073709551615, not \"" + text +
                       "\"";
            options.seed = seed;
        } else if (arg == "--assets") {
            if (auto problem = value(options.assets))
                return *problem;
        } else if (arg == "--store") {
            if (auto problem = value(options.store))
                return *problem;
        } else if (arg == "--screenshots") {
            if (auto problem = value(options.screenshots))
                return *problem;
        } else if (arg == "--renderer") {
            if (auto problem = value(text))
                return *problem;
            if (text == "auto") {
                options.renderer = RendererChoice::automatic;
            } else if (text == "software") {
                options.renderer = RendererChoice::software;
            } else if (text == "accelerated") {
                options.renderer = RendererChoice::accelerated;
            } else {
                return "--renderer takes auto, software or accelerated, not \"" + text + "\"";
            }
        } else if (arg == "--trace") {
            if (auto problem = value(options.trace))
                return *problem;
        } else if (arg == "--size") {
            if (auto problem = value(text))
                return *problem;
            const auto x = text.find('x');
            int w = 0;
            int h = 0;
            const char* begin = text.data();
            const char* end = begin + text.size();
            const bool ok =
                x != std::string::npos &&
                std::from_chars(begin, begin + x, w).ptr == begin + x &&
                std::from_chars(begin + x + 1, end, h).ptr == end && w >= 1 && h >= 1 &&
                w <= 16384 && h <= 16384;
            if (!ok)
                return "--size takes a width and height such as 480x800, not \"" + text + "\"";
            options.width = w;
            options.height = h;
        } else if (arg == "--exit-after-frames") {
            if (auto problem = value(text))
                return *problem;
            int n = 0;
            const char* end = text.data() + text.size();
            auto [ptr, ec] = std::from_chars(text.data(), end, n);
            if (ec != std::errc() || ptr != end || n < 1)
                return "--exit-after-frames takes a whole number above 0, not \"" + text + "\"";
            options.exit_after_frames = n;
        } else {
            return "unknown option \"" + arg + "\" (--help lists the options)";
        }
    }
    return options;
}

}  // namespace globequiz::frontend
