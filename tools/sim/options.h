#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/command_line.h"
#include "shell/calendar_date.h"

namespace globequiz::sim {

enum class PlayerKind { perfect, wrong, idle, random, accuracy };

struct Options {
    std::optional<std::uint64_t> seed;  // none: a random seed
    int games = 1;
    PlayerKind player = PlayerKind::perfect;
    double accuracy = 1.0;              // for PlayerKind::accuracy
    double answer_after = 2.0;          // seconds before the player taps
    std::vector<int> off;               // subject groups switched off, 1-6
    bool expert = false;                // expert questions switched on
    bool review = false;                // open the review after each game
    int background = 0;                 // foreground losses per game, about
    std::optional<CalendarDate> daily;  // the first game is this date's daily challenge
    std::string store;                  // records folder; empty: a fresh temporary one
    std::string trace;                  // JSON Lines file, "-" for standard output
    std::string assets;                 // folder holding content/; empty: found beside the program
    bool dump_catalogue = false;
    bool characters = false;
    bool print_records = false;
    bool play = false;
    bool bench = false;  // the fixed seeded games: their trace digest and speed
    bool help = false;
    bool version = false;
};

// Parses the command line. An unknown option or a bad value gives a message naming it.
std::variant<Options, std::string> parse_options(const std::vector<std::string>& args);

// The options and description of globequiz-sim, from which come its --help and its manual
// page.
const platform::ProgramText& program_text();

std::string usage();

}  // namespace globequiz::sim
