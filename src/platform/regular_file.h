#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace globequiz {

struct FileRead {
    std::optional<std::string> bytes;  // the whole file; nothing when it was not read
    // Why not, to follow "the file": "is a folder", "does not exist", "cannot be read (...)".
    std::string error;
};

// Reads a whole file that must be a regular file of at most `most_bytes`. It is opened
// without waiting (a named pipe or a device is refused, never waited on) and its size is
// checked before anything is read, so neither a pipe nor a link to an endless device can
// hang or exhaust the game.
FileRead read_regular_file(const std::filesystem::path& file, std::size_t most_bytes);

// A regular file of at most `most_bytes`, opened as read_regular_file() opens it, for reading
// parts of it where they lie. `error` follows "the file" when it could not be opened.
class RegularFile {
  public:
    RegularFile(const std::filesystem::path& file, std::size_t most_bytes);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    bool is_open() const { return fd_ >= 0; }
    const std::string& error() const { return error_; }
    // Its size when opened.
    std::size_t size() const { return size_; }
    // Exactly `count` bytes from `offset` into `out`; false, with the reason in error(), when
    // they cannot be read (the file shrank, or a read failed).
    bool read_at(std::size_t offset, std::size_t count, std::string& out);

    // Up to `most` bytes from `offset` (pread's result: 0 at the end, -1 on an error).
    long read_some(std::size_t offset, char* into, std::size_t most);

  private:
    int fd_ = -1;
    std::size_t size_ = 0;
    std::string error_;
};

}  // namespace globequiz
