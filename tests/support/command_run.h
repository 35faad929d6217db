#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace globequiz::testing {

// What a program run by the shell left: its exit status (-1 when it did not exit by
// itself) and what it wrote, as the command line sends it (add 2>&1 for its errors).
struct CommandRun {
    int status = -1;
    std::string output;
};

inline CommandRun run_command(const std::string& command) {
    CommandRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        run.output.append(buffer, n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace globequiz::testing
