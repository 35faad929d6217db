#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace globequiz::layout {

// The whole of `file`, or nothing when it cannot be opened or read. Read through C's stdio,
// so that the game carries no C++ file stream for its few whole-file reads.
std::optional<std::string> file_text(const std::filesystem::path& file);

}  // namespace globequiz::layout
