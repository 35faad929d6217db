#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/png_image.h"

namespace globequiz {

// Where each picture the screens name lives, as assets/pictures/manifest.json lays it out:
// a set maps each index either through a pattern ("flags/{n}.png", the index in three
// digits) over a range, or through a list of files. Every file has a twice-as-large twin
// named with "@2x" before ".png".
class PictureFiles {
  public:
    // Reads `folder`/manifest.json; on failure returns nullopt and puts "file: reason" in
    // `error`.
    static std::optional<PictureFiles> open(const std::filesystem::path& folder,
                                            std::string& error);

    // The file of picture `index` of `set` at scale 1 or 2; nullopt when the manifest has no
    // such set or index.
    std::optional<std::filesystem::path> file(std::string_view set, int index, int scale = 1) const;

    struct Size {
        int width = 0;
        int height = 0;
    };
    // The set's pictures in layout units (the pixels of the scale-1 files).
    std::optional<Size> size(std::string_view set) const;

    // Picture `index` of `set` at scale 1 or 2, decoded; its header must give the manifest's
    // size (twice it at scale 2) before any pixel is decoded. Nullopt with "file: reason" in
    // `error` when one is given.
    std::optional<RgbaImage> read(std::string_view set, int index, int scale = 1,
                                  std::string* error = nullptr) const;

    // A set whose picture k belongs to row k of a content table ("rows"), with the key of
    // each picture in order ("keys": the row's country code, or the landmark's name), so
    // that the loader can tell a table whose rows no longer match their pictures.
    struct RowPictures {
        std::string set;
        std::vector<std::string> keys;  // keys[k - 1] is picture k's
    };
    // The row set of content table `table` ("flags.tsv"); nullptr when none names it.
    const RowPictures* row_pictures(std::string_view table) const {
        const auto found = rows_.find(table);
        return found == rows_.end() ? nullptr : &found->second;
    }

    // The keys of every row set, by set.
    std::map<std::string, std::vector<std::string>, std::less<>> keys_by_set() const {
        std::map<std::string, std::vector<std::string>, std::less<>> out;
        for (const auto& [table, rows] : rows_)
            out.emplace(rows.set, rows.keys);
        return out;
    }
    // How messages name the manifest the sets were read from.
    const std::string& manifest_shown() const { return shown_; }

    // Bounds on what a manifest may say: a set's size in layout units, and its indexes.
    static constexpr int kMostSide = kMostPictureSide / 2;
    static constexpr int kMostIndex = 9999;
    static constexpr std::size_t kMostManifestBytes = 1024 * 1024;

    // Reads manifest text, as open() does; `shown` names it in `error`.
    static std::optional<PictureFiles> parse(std::string_view text, const std::string& shown,
                                             const std::filesystem::path& folder,
                                             std::string& error);

  private:
    struct Set {
        std::map<int, std::string> files;
        std::string pattern;
        int from = 0;
        int to = -1;
        Size size;
    };
    std::filesystem::path folder_;
    std::string shown_;
    std::map<std::string, Set, std::less<>> sets_;
    std::map<std::string, RowPictures, std::less<>> rows_;  // by table
};

}  // namespace globequiz
