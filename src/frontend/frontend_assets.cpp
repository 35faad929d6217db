#include "frontend/frontend_assets.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <future>
#include <nlohmann/json.hpp>

#include "catalogue/catalogue_loader.h"
#include "platform/directory_content_source.h"
#include "platform/png_image.h"
#include "platform/regular_file.h"

namespace globequiz::frontend {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::optional<std::string> read_text(const fs::path& file) {
    // Far larger than the layout, the manifest or any text the screens show.
    return read_regular_file(file, 4 * 1024 * 1024).bytes;
}

std::optional<layout::Colour> parse_colour(const std::string& text) {
    if (text.size() != 7 || text[0] != '#')
        return std::nullopt;
    unsigned value = 0;
    for (std::size_t i = 1; i < 7; ++i) {
        const char c = text[i];
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + static_cast<unsigned>(digit);
    }
    return layout::Colour{static_cast<unsigned char>(value >> 16),
                          static_cast<unsigned char>(value >> 8), static_cast<unsigned char>(value),
                          255};
}

// How the parts of loading run beside one another: on threads of their own, except in the
// browser build, which has none (there each runs when its result is asked for).
#if defined(__EMSCRIPTEN__)
constexpr std::launch kBeside = std::launch::deferred;
#else
constexpr std::launch kBeside = std::launch::async;
#endif

// A picture file and the size its set needs it at.
struct PictureCheck {
    fs::path file;
    std::string set;
    int width = 0;
    int height = 0;
};

// Each picture's frame and size: "" when all are right, else the problem of the first in the
// list that is wrong. The frame, not the pixels: reading every picture whole would take
// longer than opening the window. Damage inside a file that is whole is found when it is
// drawn, and the picture is left out then. A few threads share the work: there are hundreds
// of files, each a few small reads.
std::future<std::string> check_pictures(const std::vector<PictureCheck>& checks) {
    return std::async(kBeside, [&checks] {
        constexpr std::size_t kThreads = 4;
        const auto problem = [&](const PictureCheck& c) -> std::string {
            std::string error;
            const auto dims = check_png_frame(c.file, error);
            if (!dims)
                return error;
            if (dims->width != c.width || dims->height != c.height) {
                return c.file.string() + ": is " + std::to_string(dims->width) + " x " +
                       std::to_string(dims->height) + " pixels; set \"" + c.set + "\" needs " +
                       std::to_string(c.width) + " x " + std::to_string(c.height);
            }
            return "";
        };
        // Thread k takes every kThreads-th file from the k-th, and stops at its first problem.
        std::vector<std::future<std::pair<std::size_t, std::string>>> parts;
        for (std::size_t k = 0; k < kThreads; ++k) {
            parts.push_back(std::async(kBeside, [&, k] {
                for (std::size_t i = k; i < checks.size(); i += kThreads) {
                    if (std::string found = problem(checks[i]); !found.empty())
                        return std::make_pair(i, std::move(found));
                }
                return std::make_pair(checks.size(), std::string());
            }));
        }
        std::pair<std::size_t, std::string> first{checks.size(), ""};
        for (auto& part : parts) {
            auto found = part.get();
            if (found.first < first.first)
                first = std::move(found);
        }
        return first.second;
    });
}

// The layout file as read, or why it could not be.
struct ParsedLayout {
    std::optional<layout::Layouts> layouts;
    std::string error;
};

// The content tables and the characters they hold.
struct Tables {
    std::shared_ptr<Catalogue> catalogue;
    std::optional<LoadError> problem;
    CharacterSet characters;
};

}  // namespace

std::optional<std::string> font_file_problem(std::string_view bytes) {
    const auto byte = [&](std::size_t at) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at]));
    };
    const auto be16 = [&](std::size_t at) { return byte(at) << 8 | byte(at + 1); };
    const auto be32 = [&](std::size_t at) { return be16(at) << 16 | be16(at + 2); };
    const std::string_view tag = bytes.substr(0, 4);
    if (tag != std::string_view("\0\1\0\0", 4) && tag != "OTTO" && tag != "true")
        return tag == "ttcf" ? "is a font collection, not one font" : "is not a font file";
    if (bytes.size() < 12)
        return "is cut short in its table directory";
    const std::uint32_t tables = be16(4);
    if (tables == 0)
        return "has no tables";
    if (bytes.size() < 12 + 16 * std::size_t{tables})
        return "is cut short in its table directory";
    // A font cut short still opens, and then draws every glyph as nothing.
    std::uint64_t end = 0;
    for (std::uint32_t i = 0; i < tables; ++i) {
        const std::size_t record = 12 + 16 * std::size_t{i};
        end = std::max(end, std::uint64_t{be32(record + 8)} + be32(record + 12));
    }
    if (end > bytes.size())
        return "is cut short: its tables run to byte " + std::to_string(end) + ", the file has " +
               std::to_string(bytes.size());
    return std::nullopt;
}

namespace {

ParsedLayout parse_layout_file(const fs::path& layout_file) {
    ParsedLayout parsed;
    if (const auto text = read_text(layout_file))
        parsed.layouts = layout::Layouts::parse(*text, layout_file.string(), parsed.error);
    else
        parsed.error = layout_file.string() + ": is missing or cannot be read";
    return parsed;
}

}  // namespace

std::optional<layout::Layouts> FrontendAssets::read_layouts(const fs::path& assets,
                                                            std::string& error) {
    ParsedLayout parsed = parse_layout_file(assets / "layout" / "screens.json");
    if (!parsed.layouts)
        error = std::move(parsed.error);
    return std::move(parsed.layouts);
}

std::optional<FrontendAssets> FrontendAssets::load(const fs::path& assets, std::string& error) {
    return load(assets, error, LoadOptions{});
}

std::optional<FrontendAssets> FrontendAssets::load(const fs::path& assets, std::string& error,
                                                   LoadOptions options) {
    FrontendAssets out;
    out.folder_ = assets;
    // The layout is read beside the pictures' manifest; what it names is checked against
    // the manifest below.
    const fs::path layout_file = assets / "layout" / "screens.json";
    auto layout = std::async(kBeside, [&layout_file, &options] {
        if (options.layouts)
            return ParsedLayout{std::move(options.layouts), {}};
        return parse_layout_file(layout_file);
    });
    const fs::path pictures = assets / "pictures";
    out.pictures_ = PictureFiles::open(pictures, error);
    if (!out.pictures_)
        return std::nullopt;
    out.descriptions_ =
        layout::PictureDescriptions::open(pictures, out.pictures_->keys_by_set(), error);
    if (!out.descriptions_)
        return std::nullopt;

    const fs::path manifest_file = pictures / "manifest.json";
    // Read through a string_view, as every other JSON file the game reads is: each kind of
    // input the parser is given is another copy of it in the browser's download.
    const std::string manifest_text = read_text(manifest_file).value_or("");
    const json manifest = json::parse(std::string_view(manifest_text), nullptr,
                                      /*allow_exceptions=*/false);
    if (!manifest.is_object() || !manifest.contains("sets") || !manifest["sets"].is_object()) {
        error = manifest_file.string() + ": has no \"sets\" object";
        return std::nullopt;
    }
    std::vector<PictureCheck> checks;
    for (const auto& [name, entry] : manifest["sets"].items()) {
        std::vector<int>& indices = out.indices_[name];
        if (entry.contains("files") && entry["files"].is_object()) {
            for (const auto& [index, file] : entry["files"].items()) {
                int number = 0;
                const auto [end, ec] =
                    std::from_chars(index.data(), index.data() + index.size(), number);
                if (ec != std::errc() || end != index.data() + index.size()) {
                    error = manifest_file.string() + ": set \"" + name + "\" names a file by \"" +
                            index + "\", which is not a number";
                    return std::nullopt;
                }
                indices.push_back(number);
            }
        } else if (entry.contains("from") && entry.contains("to") && entry["from"].is_number() &&
                   entry["to"].is_number()) {
            for (int i = entry["from"].get<int>(); i <= entry["to"].get<int>(); ++i)
                indices.push_back(i);
        }
        std::sort(indices.begin(), indices.end());
        const auto size = out.pictures_->size(name);
        const int w = size ? size->width : 0;
        const int h = size ? size->height : 0;
        if (entry.contains("label_colours")) {
            for (const auto& colour : entry["label_colours"]) {
                const auto parsed =
                    colour.is_string() ? parse_colour(colour.get<std::string>()) : std::nullopt;
                if (!parsed) {
                    error = manifest_file.string() + ": set \"" + name +
                            "\" has a label colour that is not #rrggbb";
                    return std::nullopt;
                }
                out.label_colours_[name].push_back(*parsed);
            }
        }
        // Every picture at both scales, so that a missing file, or one cut short or of the
        // wrong size, stops start-up here and not in the middle of a game.
        if (!options.check_pictures)
            continue;
        for (int index : indices) {
            for (int scale : {1, 2}) {
                auto file = out.pictures_->file(name, index, scale);
                if (!file) {
                    error = manifest_file.string() + ": set \"" + name + "\" has no file for " +
                            std::to_string(index);
                    return std::nullopt;
                }
                checks.push_back(PictureCheck{std::move(*file), name, w * scale, h * scale});
            }
        }
    }
    // The parts below do not depend on one another: they run side by side, while the window
    // opens. A problem is told as the first part in this order finds it: the pictures, the
    // layout and its texts, the fonts, the tables.
    auto checked = check_pictures(checks);
    DirectoryContentSource content(assets / "content");
    std::future<Tables> tables;
    if (options.tables)
        tables = std::async(kBeside, [&] {
            Tables loaded;
            loaded.catalogue = std::make_shared<Catalogue>();
            loaded.problem =
                load_catalogue(content, *loaded.catalogue, {}, nullptr, &*out.pictures_);
            if (!loaded.problem)
                loaded.characters = catalogue_characters(*loaded.catalogue);
            return loaded;
        });
    const auto fail = [&](std::string problem) -> std::optional<FrontendAssets> {
        error = checked.get();
        if (error.empty())
            error = std::move(problem);
        return std::nullopt;  // the tables' thread is waited for as `tables` goes
    };

    ParsedLayout parsed = layout.get();
    if (!parsed.layouts)
        return fail(parsed.error);
    out.layouts_ = std::move(parsed.layouts);
    for (const layout::Orientation orientation : layout::kOrientations) {
        for (Screen screen : kScreens) {
            for (const layout::Piece& piece :
                 out.layouts_->oriented(orientation).screen(screen).pieces) {
                for (const std::string& set : piece.picture_sets) {
                    if (!out.indices_.contains(set)) {
                        return fail(layout_file.string() + ": " + std::string(screen_name(screen)) +
                                    " piece \"" + piece.name + "\" shows picture set \"" + set +
                                    "\", which " + manifest_file.string() + " does not have");
                    }
                }
                if (!piece.text_file.empty() && !out.text_files_.contains(piece.text_file)) {
                    const fs::path text_file = assets / piece.text_file;
                    const auto text = read_text(text_file);
                    if (!text) {
                        return fail(text_file.string() + ": is missing or cannot be read (" +
                                    std::string(screen_name(screen)) + " piece \"" + piece.name +
                                    "\" shows it)");
                    }
                    out.text_files_[piece.text_file] = *text;
                }
            }
        }
    }
    for (std::string_view name : kFonts) {
        const fs::path file = out.font_file(name);
        FileRead read = read_regular_file(file, kMostFontBytes);
        if (!read.bytes)
            return fail(file.string() + ": " + read.error);
        if (const auto problem = font_file_problem(*read.bytes))
            return fail(file.string() + ": " + *problem);
        out.fonts_[std::string(name)] = std::make_shared<const std::string>(std::move(*read.bytes));
    }

    error = checked.get();
    if (!error.empty())
        return std::nullopt;
    // The tables are loaded here for the characters they hold, and kept for the first game's
    // engine. A broken table stops start-up here, by name.
    Tables loaded;
    if (tables.valid())
        loaded = tables.get();
    if (loaded.problem) {
        error = loaded.problem->text();
        return std::nullopt;
    }
    out.characters_ =
        shown_characters(std::move(loaded.characters), *out.layouts_, out.text_files_);
    out.catalogue_ = std::move(loaded.catalogue);
    return out;
}

fs::path FrontendAssets::font_file(std::string_view font) const {
    return folder_ / "fonts" / (font == "bold" ? "NotoSans-Bold.ttf" : "NotoSans-Regular.ttf");
}

const std::string& FrontendAssets::font_bytes(std::string_view font) const {
    return *fonts_.at(font == "bold" ? "bold" : "regular");
}

bool FrontendAssets::has(std::string_view set, int index) const {
    const auto found = indices_.find(set);
    return found != indices_.end() &&
           std::binary_search(found->second.begin(), found->second.end(), index);
}

void FrontendAssets::pictures_arrived(int scale) {
    if (scale == 1 || scale == 2)
        arrived_[static_cast<std::size_t>(scale - 1)] = true;
}

std::vector<fs::path> FrontendAssets::resting_pictures(Screen screen,
                                                       layout::Orientation orientation,
                                                       int scale) const {
    std::vector<fs::path> files;
    for (const layout::Piece& piece : layouts_->oriented(orientation).screen(screen).pieces) {
        if (piece.picture_sets.empty())
            continue;
        const int index = piece.fixed_picture > 0 ? piece.fixed_picture : 1;
        if (auto file = this->file(piece.picture_sets, index, readable_scale(scale));
            file && std::find(files.begin(), files.end(), *file) == files.end())
            files.push_back(std::move(*file));
    }
    return files;
}

void FrontendAssets::prepare(const std::vector<fs::path>& files) {
    for (const fs::path& file : files) {
        if (auto image = read_png(file))
            prepared_[file] = std::move(*image);
    }
}

std::optional<RgbaImage> FrontendAssets::take_prepared(const fs::path& file) const {
    const auto found = prepared_.find(file);
    if (found == prepared_.end())
        return std::nullopt;
    RgbaImage image = std::move(found->second);
    prepared_.erase(found);
    return image;
}

bool FrontendAssets::may_arrive(int scale) const {
    return late_ && !((scale == 1 || scale == 2) && arrived_[static_cast<std::size_t>(scale - 1)]);
}

int FrontendAssets::readable_scale(int scale) const {
    const int other = scale == 2 ? 1 : 2;
    return may_arrive(scale) && !may_arrive(other) ? other : scale;
}

int FrontendAssets::last_index(std::string_view set) const {
    const auto found = indices_.find(set);
    return found == indices_.end() || found->second.empty() ? 0 : found->second.back();
}

std::optional<fs::path> FrontendAssets::file(const std::vector<std::string>& sets, int index,
                                             int scale, std::string* found) const {
    for (const std::string& set : sets) {
        if (!has(set, index))
            continue;
        if (found)
            *found = set;
        return pictures_->file(set, index, scale);
    }
    return std::nullopt;
}

}  // namespace globequiz::frontend
