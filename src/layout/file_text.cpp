/*
 * Reads a whole file in binary chunks through a handle that closes itself on every return.
 */
#include "layout/file_text.h"

#include <cstdio>
#include <memory>

namespace globequiz::layout {

std::optional<std::string> file_text(const std::filesystem::path& file) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in{std::fopen(file.c_str(), "rb"),
                                                             &std::fclose};
    if (!in)
        return std::nullopt;
    std::string text;
    char chunk[16384];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, in.get())) > 0)
        text.append(chunk, got);
    // fread gives 0 at the end of the file and on an error alike, so only ferror tells a
    // broken-off text from a whole one.
    if (std::ferror(in.get()))
        return std::nullopt;
    return text;
}

}  // namespace globequiz::layout
