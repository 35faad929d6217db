#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/command_line.h"

namespace globequiz::frontend {

// How the window picks its renderer: by what the machine offers, or forced.
enum class RendererChoice { automatic, software, accelerated };

// The command line of the game window.
struct AppOptions {
    std::optional<std::uint64_t> seed;  // none: seeded from the system
    std::string assets;                 // folder holding content/, pictures/, fonts/, layout/
    std::string store;                  // records folder; empty: the player's own
    std::string screenshots;            // when set: draw every screen into this folder and exit
    RendererChoice renderer = RendererChoice::automatic;
    bool mute = false;  // no sound, whatever the main menu's sound switch says
    // For tests, tools and benchmarks:
    std::string trace;  // JSON Lines of the positions, questions and assessments
    int width = 0;      // window size; 0: as the display suits
    int height = 0;
    int exit_after_frames = 0;  // when above 0: leave after that many frames (SdlApp::Options)
    bool report_first_frame = false;  // print the wall-clock time the first frame was shown
    bool help = false;
    bool version = false;
};

// Parses the arguments after the program name. An unknown option or a bad value gives a
// message naming it.
std::variant<AppOptions, std::string> parse_app_options(const std::vector<std::string>& args);

// The window's options and description, from which come its --help and its manual page.
const platform::ProgramText& app_program_text();

std::string app_usage();
std::string app_version();

}  // namespace globequiz::frontend
