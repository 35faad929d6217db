#include "platform/log_line.h"

#include <cstdio>
#include <ostream>

namespace globequiz {

void log_line(std::ostream* out, std::string_view line) {
    if (out) {
        *out << line << '\n' << std::flush;
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

}  // namespace globequiz
