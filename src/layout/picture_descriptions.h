#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/view.h"

namespace globequiz::layout {

// The question pictures in words, for a player who cannot see them: the browser build's
// accessible mirror reads a description as the picture's label, and the terminal game
// prints it when it draws no pictures. The texts come from pictures/descriptions.json; no
// text names its picture's answer.
class PictureDescriptions {
  public:
    // No descriptions: every picture is named by its kind alone.
    PictureDescriptions() = default;

    // The file beside the picture manifest.
    static constexpr std::string_view kFile = "descriptions.json";

    // The keys of each set whose pictures belong to the rows of a content table (the
    // manifest's "keys": keys[k - 1] names picture k), by set.
    using KeysBySet = std::map<std::string, std::vector<std::string>, std::less<>>;

    // Reads `pictures`/descriptions.json. Every picture of a set it names must have a
    // description (but those its "none" lists), under its key where the set has keys;
    // nullopt with "file: reason" in `error` otherwise.
    static std::optional<PictureDescriptions> open(const std::filesystem::path& pictures,
                                                   const KeysBySet& keys, std::string& error);
    // As open(), from the file's text; `shown` names it in `error`.
    static std::optional<PictureDescriptions> parse(std::string_view text, const std::string& shown,
                                                    const KeysBySet& keys, std::string& error);

    // The question picture the view shows: the piece that shows it and the picture in
    // words ("Flag: Three vertical bands of ..."); nullopt when it shows none. A picture the
    // file does not describe is named by its kind alone ("Flag").
    struct Described {
        std::string piece;
        std::string text;
    };
    std::optional<Described> describe(const View& view) const;

  private:
    // The description of each picture, by set and index.
    std::map<std::string, std::map<int, std::string>, std::less<>> sets_;
};

}  // namespace globequiz::layout
