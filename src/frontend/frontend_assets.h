#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frontend/shown_characters.h"
#include "layout/layout.h"
#include "layout/picture_descriptions.h"
#include "platform/picture_files.h"
#include "platform/png_image.h"

namespace globequiz::frontend {

// Everything the window reads from the assets folder before it opens: the picture manifest
// with every picture file checked, the screen layouts, the fonts, the About text and the
// content tables (for the characters the fonts must draw). Any fault stops start-up with
// the file's name and what is wrong with it.
class FrontendAssets {
  public:
    struct LoadOptions {
        // Whether every picture file is opened and its size checked at start-up. The
        // browser build checks them when it packs the assets instead, and most of its
        // pictures arrive after start-up.
        bool check_pictures = true;
        // Whether the content tables are read here, for the characters they hold (which
        // the fonts are then checked against), and handed to the first game's engine.
        // Without, the engine reads them a stage at a time in the splash's loading ticks,
        // and the characters are those of the layout and its texts. The browser build
        // does so: its fonts were checked against the tables when they were packed, and
        // its first frame comes sooner.
        bool tables = true;
        // The layouts, read already by read_layouts: the browser build reads them in a
        // frame of their own, so that no one frame of its start holds the page for both.
        std::optional<layout::Layouts> layouts{};
    };
    // Reads and checks the layout file alone; empty, with `error` set, when it cannot.
    static std::optional<layout::Layouts> read_layouts(const std::filesystem::path& assets,
                                                       std::string& error);
    static std::optional<FrontendAssets> load(const std::filesystem::path& assets,
                                              std::string& error);
    static std::optional<FrontendAssets> load(const std::filesystem::path& assets,
                                              std::string& error, LoadOptions options);

    const PictureFiles& pictures() const { return *pictures_; }
    // The question pictures in words (pictures/descriptions.json).
    const layout::PictureDescriptions& descriptions() const { return *descriptions_; }
    const layout::Layouts& layouts() const { return *layouts_; }
    // The font file of a text style's font ("regular", "bold").
    std::filesystem::path font_file(std::string_view font) const;
    // That file's bytes, read once at start-up; fonts are opened from them, never from the
    // file again.
    const std::string& font_bytes(std::string_view font) const;
    // The names of the fonts the layouts write in.
    static constexpr std::array<std::string_view, 2> kFonts{"regular", "bold"};
    // Larger than any font the game could ship.
    static constexpr std::size_t kMostFontBytes = 32 * 1024 * 1024;
    const std::map<std::string, std::vector<layout::Colour>, std::less<>>& label_colours() const {
        return label_colours_;
    }
    // The texts of the files the layouts show (the About screen's credits), by the name
    // the layout gives them.
    const std::map<std::string, std::string, std::less<>>& text_files() const {
        return text_files_;
    }
    const std::filesystem::path& folder() const { return folder_; }
    // Every character the game can show with these assets (shown_characters()).
    const CharacterSet& characters() const { return characters_; }
    // The content tables, loaded here for their characters (a broken one stops start-up by
    // name), once: the first game host takes them over for its engine, which then need not
    // load them again; later callers get null, and their engines load their own.
    std::shared_ptr<Catalogue> take_catalogue() const { return std::exchange(catalogue_, nullptr); }

    // Whether `set` has picture `index`.
    bool has(std::string_view set, int index) const;
    // The file of picture `index` from the first of `sets` that has it, at scale 1 or 2;
    // nullopt when none has it. The set found goes to `found` when asked.
    std::optional<std::filesystem::path> file(const std::vector<std::string>& sets, int index,
                                              int scale, std::string* found = nullptr) const;
    // The last index of a set (an animation's last picture); 0 for an unknown set.
    int last_index(std::string_view set) const;

    // The picture files a screen shows before the game changes any of its pieces: each
    // piece's own picture, or the first of its set. Start-up decodes those of the first
    // screen while the window opens.
    std::vector<std::filesystem::path> resting_pictures(Screen screen,
                                                        layout::Orientation orientation,
                                                        int scale) const;
    // Decodes `files` now, to be taken once each when they are first drawn; a file that does
    // not decode is left to be read (and told) then.
    void prepare(const std::vector<std::filesystem::path>& files);
    // The decoded picture of `file`, once, when it was prepared.
    std::optional<RgbaImage> take_prepared(const std::filesystem::path& file) const;
    // Lets go of the prepared pictures not taken.
    void drop_prepared() const { prepared_.clear(); }

    // Pictures that arrive after start-up, a scale at a time (the browser build fetches
    // them while the game starts). Until a scale has arrived, a file of it that is not
    // there yet may still come, and the other scale stands in for it once that has come.
    void expect_late_pictures() { late_ = true; }
    void pictures_arrived(int scale);
    // Whether a picture file of `scale` that is not there may still come.
    bool may_arrive(int scale) const;
    // The scale to read the pictures at for an output that wants `scale`.
    int readable_scale(int scale) const;

  private:
    FrontendAssets() = default;
    std::filesystem::path folder_;
    std::optional<PictureFiles> pictures_;
    std::optional<layout::PictureDescriptions> descriptions_;
    std::optional<layout::Layouts> layouts_;
    std::map<std::string, std::vector<int>, std::less<>> indices_;
    std::map<std::string, std::vector<layout::Colour>, std::less<>> label_colours_;
    std::map<std::string, std::string, std::less<>> text_files_;
    CharacterSet characters_;
    mutable std::shared_ptr<Catalogue> catalogue_;  // until a game host takes it
    std::map<std::string, std::shared_ptr<const std::string>, std::less<>> fonts_;
    bool late_ = false;
    std::array<bool, 2> arrived_{};  // by scale - 1, while late_
    mutable std::map<std::filesystem::path, RgbaImage> prepared_;
};

// What makes `bytes` no whole TrueType or OpenType font: not a font, a collection, or a
// table directory or table that runs past the end; nothing for a whole one.
std::optional<std::string> font_file_problem(std::string_view bytes);

}  // namespace globequiz::frontend
