#pragma once

#include <filesystem>

namespace globequiz::testing {

// A copy of an assets folder made of links to its files, so that a test can break, move or
// remove a file of it cheaply without touching the original.
inline void link_copy(const std::filesystem::path& from, const std::filesystem::path& to) {
    namespace fs = std::filesystem;
    fs::create_directories(to);
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        const fs::path target = to / entry.path().lexically_relative(from);
        if (entry.is_directory())
            fs::create_directories(target);
        else
            fs::create_symlink(entry.path(), target);
    }
}

}  // namespace globequiz::testing
