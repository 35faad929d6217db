#include "picture_files.h"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "platform/regular_file.h"

namespace globequiz {

namespace fs = std::filesystem;
using nlohmann::json;

std::optional<PictureFiles> PictureFiles::open(const fs::path& folder, std::string& error) {
    const fs::path manifest = folder / "manifest.json";
    FileRead read = read_regular_file(manifest, kMostManifestBytes);
    if (!read.bytes) {
        error = manifest.string() + ": cannot be read" +
                (read.error == "does not exist" ? std::string() : " (the file " + read.error + ")");
        return std::nullopt;
    }
    return parse(*read.bytes, manifest.string(), folder, error);
}

std::optional<PictureFiles> PictureFiles::parse(std::string_view text, const std::string& shown,
                                                const fs::path& folder, std::string& error) {
    const json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) {
        error = shown + ": is not valid JSON";
        return std::nullopt;
    }
    if (!doc.is_object() || !doc.contains("sets") || !doc["sets"].is_object()) {
        error = shown + ": not a picture manifest (no \"sets\" object)";
        return std::nullopt;
    }
    PictureFiles out;
    out.folder_ = folder;
    out.shown_ = shown;
    for (const auto& [key, entry] : doc["sets"].items()) {
        // A plain name for the lambda: clang before 16 cannot capture a structured binding.
        const std::string& name = key;
        auto bad = [&](const char* what) {
            error = shown + ": set \"" + name + "\" " + what;
            return std::nullopt;
        };
        if (!entry.is_object())
            return bad("is not an object");
        Set set;
        const json& size = entry.value("size", json());
        if (!size.is_array() || size.size() != 2 || !size[0].is_number_integer() ||
            !size[1].is_number_integer()) {
            return bad("has no \"size\" of two whole numbers");
        }
        const auto side_ok = [](const json& n) {
            return n.get<std::int64_t>() >= 1 && n.get<std::int64_t>() <= kMostSide;
        };
        if (!side_ok(size[0]) || !side_ok(size[1])) {
            return bad(("has a \"size\" side outside 1 to " + std::to_string(kMostSide)).c_str());
        }
        set.size = {size[0].get<int>(), size[1].get<int>()};
        if (entry.contains("files")) {
            if (!entry["files"].is_object())
                return bad("has \"files\" that is not an object");
            for (const auto& [index, file] : entry["files"].items()) {
                int n = 0;
                try {
                    std::size_t used = 0;
                    n = std::stoi(index, &used);
                    if (used != index.size())
                        return bad("has a file index that is not a number");
                } catch (const std::exception&) {
                    return bad("has a file index that is not a number");
                }
                if (n < 0 || n > kMostIndex) {
                    return bad(
                        ("has a file index outside 0 to " + std::to_string(kMostIndex)).c_str());
                }
                if (!file.is_string())
                    return bad("has a file name that is not a text");
                set.files[n] = file.get<std::string>();
            }
        } else {
            const json& pattern = entry.value("pattern", json());
            if (!pattern.is_string() || pattern.get<std::string>().find("{n}") == std::string::npos)
                return bad("has neither \"files\" nor a \"pattern\" with {n}");
            if (!entry.value("from", json()).is_number_integer() ||
                !entry.value("to", json()).is_number_integer()) {
                return bad("has a pattern without whole-number \"from\" and \"to\"");
            }
            const std::int64_t from = entry["from"].get<std::int64_t>();
            const std::int64_t to = entry["to"].get<std::int64_t>();
            if (from < 0 || to > kMostIndex || from > to) {
                return bad(("has a pattern whose \"from\" and \"to\" are not a range within 0 "
                            "to " +
                            std::to_string(kMostIndex))
                               .c_str());
            }
            set.pattern = pattern.get<std::string>();
            set.from = entry["from"].get<int>();
            set.to = entry["to"].get<int>();
        }
        if (entry.contains("rows")) {
            const json& table = entry["rows"];
            const json& keys = entry.value("keys", json());
            if (!table.is_string() || table.get<std::string>().empty())
                return bad("has \"rows\" that is not a table name");
            if (!set.files.empty() || set.from != 1)
                return bad("has \"rows\" but its pictures are not numbered from 1");
            if (!keys.is_array() || keys.size() != static_cast<std::size_t>(set.to))
                return bad("has \"rows\" without one \"keys\" entry per picture");
            RowPictures row_set{name, {}};
            std::map<std::string, std::size_t, std::less<>> seen;
            for (const json& key : keys) {
                if (!key.is_string() || key.get<std::string>().empty())
                    return bad("has a \"keys\" entry that is not a text");
                // A key is a table row's own cell: damage to it is found here, in the
                // manifest, rather than blamed on the table's row.
                const std::string& text = key.get_ref<const std::string&>();
                const std::string entry_name =
                    "\"keys\" entry " + std::to_string(row_set.keys.size() + 1) + " (\"" +
                    (text.size() > 40 ? text.substr(0, 40) + "..." : text) + "\")";
                if (std::any_of(text.begin(), text.end(),
                                [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
                    return bad(("has " + entry_name + " with a control character").c_str());
                if (text.front() == ' ' || text.back() == ' ')
                    return bad(("has " + entry_name + " that starts or ends with a space").c_str());
                if (const auto [at, fresh] = seen.emplace(text, row_set.keys.size() + 1); !fresh) {
                    return bad(
                        ("has " + entry_name + " that repeats entry " + std::to_string(at->second))
                            .c_str());
                }
                row_set.keys.push_back(text);
            }
            if (!out.rows_.emplace(table.get<std::string>(), std::move(row_set)).second)
                return bad("names as its \"rows\" a table another set already names");
        }
        out.sets_.emplace(name, std::move(set));
    }
    return out;
}

std::optional<fs::path> PictureFiles::file(std::string_view set_name, int index, int scale) const {
    const auto found = sets_.find(set_name);
    if (found == sets_.end() || (scale != 1 && scale != 2))
        return std::nullopt;
    const Set& set = found->second;
    std::string file;
    if (!set.pattern.empty()) {
        if (index < set.from || index > set.to)
            return std::nullopt;
        std::string number = std::to_string(index);
        number.insert(0, 3 - std::min<std::size_t>(3, number.size()), '0');
        file = set.pattern;
        file.replace(file.find("{n}"), 3, number);
    } else {
        const auto entry = set.files.find(index);
        if (entry == set.files.end())
            return std::nullopt;
        file = entry->second;
    }
    if (scale == 2 && file.size() > 4)
        file.insert(file.size() - 4, "@2x");
    return folder_ / file;
}

std::optional<PictureFiles::Size> PictureFiles::size(std::string_view set) const {
    const auto found = sets_.find(set);
    if (found == sets_.end())
        return std::nullopt;
    return found->second.size;
}

std::optional<RgbaImage> PictureFiles::read(std::string_view set, int index, int scale,
                                            std::string* error) const {
    const auto path = file(set, index, scale);
    const auto layout = size(set);
    if (!path || !layout) {
        if (error)
            *error = "picture " + std::to_string(index) + " of set \"" + std::string(set) +
                     "\" is not in the picture manifest";
        return std::nullopt;
    }
    return read_png(*path, error, PixelSize{layout->width * scale, layout->height * scale});
}

}  // namespace globequiz
