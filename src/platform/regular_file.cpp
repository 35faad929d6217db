#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace globequiz {

namespace {

std::string errno_text(int error) {
    return std::error_code(error, std::generic_category()).message();
}

std::string not_a_file(mode_t mode) {
    if (S_ISDIR(mode))
        return "is a folder";
    if (S_ISFIFO(mode))
        return "is a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "is a device";
    if (S_ISSOCK(mode))
        return "is a socket";
    return "is not a regular file";
}

}  // namespace

RegularFile::RegularFile(const std::filesystem::path& file, std::size_t most_bytes) {
    fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd_ < 0) {
        error_ = errno == ENOENT ? "does not exist" : "cannot be read (" + errno_text(errno) + ")";
        return;
    }
    struct stat info {};
    if (::fstat(fd_, &info) != 0)
        error_ = "cannot be read (" + errno_text(errno) + ")";
    else if (!S_ISREG(info.st_mode))
        error_ = not_a_file(info.st_mode);
    else if (static_cast<std::uintmax_t>(info.st_size) > most_bytes)
        error_ = "is " + std::to_string(info.st_size) + " bytes, more than the " +
                 std::to_string(most_bytes) + " such a file can hold";
    else
        size_ = static_cast<std::size_t>(info.st_size);
    if (!error_.empty()) {
        ::close(fd_);
        fd_ = -1;
    }
}

RegularFile::~RegularFile() {
    if (fd_ >= 0)
        ::close(fd_);
}

long RegularFile::read_some(std::size_t offset, char* into, std::size_t most) {
    for (;;) {
        const ssize_t n = ::pread(fd_, into, most, static_cast<off_t>(offset));
        if (n >= 0 || errno != EINTR)
            return n;
    }
}

bool RegularFile::read_at(std::size_t offset, std::size_t count, std::string& out) {
    out.resize(count);
    std::size_t got = 0;
    while (got < count) {
        const ssize_t n = read_some(offset + got, out.data() + got, count - got);
        if (n <= 0) {
            error_ = n < 0 ? "cannot be read (" + errno_text(errno) + ")"
                           : "grew shorter while it was read";
            return false;
        }
        got += static_cast<std::size_t>(n);
    }
    return true;
}

FileRead read_regular_file(const std::filesystem::path& file, std::size_t most_bytes) {
    FileRead out;
    RegularFile opened(file, most_bytes);
    if (!opened.is_open()) {
        out.error = opened.error();
        return out;
    }
    // The size may change while reading; never more than the limit is taken.
    std::string bytes(opened.size(), '\0');
    std::size_t got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (bytes.size() > most_bytes)
                break;
            bytes.resize(std::min(most_bytes + 1, bytes.size() + 4096));
        }
        const ssize_t n = opened.read_some(got, bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            out.error = "cannot be read (" + errno_text(errno) + ")";
            return out;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    if (got > most_bytes) {
        out.error = "grew past the " + std::to_string(most_bytes) +
                    " bytes such a file can hold while it was read";
    } else {
        bytes.resize(got);
        out.bytes = std::move(bytes);
    }
    return out;
}

}  // namespace globequiz
