#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/content_source.h"

namespace globequiz {

// Content tables held in memory, keyed by file name: for tests, benchmarks and tools that
// read the files once and load from the copy.
class MemoryContentSource final : public ContentSource {
  public:
    // `shown_as` is the folder that messages name, e.g. "assets/content".
    explicit MemoryContentSource(std::string shown_as = "memory")
        : shown_as_(std::move(shown_as)) {}

    void set(std::string file, std::string text) { files_[std::move(file)] = std::move(text); }
    void remove(std::string_view file) {
        if (auto it = files_.find(file); it != files_.end())
            files_.erase(it);
    }
    // The stored text of a file, to edit in place; nullptr when there is none.
    std::string* text(std::string_view file) {
        auto it = files_.find(file);
        return it == files_.end() ? nullptr : &it->second;
    }

    std::optional<std::string> read(std::string_view file) override {
        auto it = files_.find(file);
        if (it == files_.end())
            return std::nullopt;
        return it->second;
    }
    std::string describe(std::string_view file) const override {
        return shown_as_ + "/" + std::string(file);
    }

  private:
    std::string shown_as_;
    std::map<std::string, std::string, std::less<>> files_;
};

}  // namespace globequiz
