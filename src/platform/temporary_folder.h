#pragma once

#include <stdlib.h>

#include <cerrno>
#include <cstdlib>

#include <filesystem>
#include <string>
#include <system_error>

namespace globequiz {

// A fresh folder under the system's temporary folder, removed with everything in it when
// this goes away (even when its permissions were taken away meanwhile). path() is empty
// when no folder could be made.
class TemporaryFolder {
  public:
    explicit TemporaryFolder(const std::string& prefix = "globequiz") {
        namespace fs = std::filesystem;
        std::error_code error;
        const fs::path base = fs::temp_directory_path(error);
        if (error) {
            // TMPDIR naming a file, or nothing that is there.
            const char* tmpdir = std::getenv("TMPDIR");
            error_ = "the temporary folder " + std::string(tmpdir ? tmpdir : "/tmp") +
                     " is not a folder that can be used (" + error.message() + ")";
            return;
        }
        std::string pattern = (base / (prefix + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) != nullptr)
            path_ = pattern;
        else
            error_ = "cannot make a folder in the temporary folder " + base.string() + " (" +
                     std::generic_category().message(errno) + ")";
    }
    ~TemporaryFolder() {
        namespace fs = std::filesystem;
        if (path_.empty())
            return;
        std::error_code error;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, error);
        fs::remove_all(path_, error);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Why path() is empty, in words that follow "cannot make a temporary folder: ".
    const std::string& error() const { return error_; }

  private:
    std::filesystem::path path_;
    std::string error_;
};

}  // namespace globequiz
