#pragma once

#include <string>

namespace globequiz {

// A problem that stops the catalogue from loading: the file as the content source names
// it, the 1-based line in that file (the header is line 1, row k of a table is line k + 1;
// 0 when the problem is the file as a whole) and what is wrong.
struct LoadError {
    std::string file;
    int line = 0;
    std::string message;

    // "assets/content/cities.tsv:412: latitude ..." or, for a whole file, "file: message".
    std::string text() const;
};

}  // namespace globequiz
