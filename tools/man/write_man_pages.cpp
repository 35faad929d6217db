// Writes the manual pages of the installed programs, globequiz.6 and globequiz-sim.6, from
// the same option tables as their --help, so that the two never disagree.
// Usage: write-man-pages OUTPUT_DIR DATE (DATE: the release's, YYYY-MM-DD)
#include <fstream>
#include <iostream>
#include <string>

#include "build_info.h"
#include "frontend/app_options.h"
#include "options.h"
#include "platform/command_line.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: write-man-pages OUTPUT_DIR DATE\n";
        return 2;
    }
    const std::string folder = argv[1];
    const std::string date = argv[2];
    for (const globequiz::platform::ProgramText* program :
         {&globequiz::frontend::app_program_text(), &globequiz::sim::program_text()}) {
        const std::string file = folder + "/" + std::string(program->name) + ".6";
        std::ofstream out(file, std::ios::binary);
        out << globequiz::platform::manual_page(*program, globequiz::build_info::kVersion, date);
        if (!out.flush()) {
            std::cerr << "write-man-pages: cannot write " << file << '\n';
            return 1;
        }
    }
    return 0;
}
