#include "layout/picture_descriptions.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "layout/file_text.h"
#include "names/piece_names.h"

namespace globequiz::layout {

namespace {

using json = nlohmann::json;

// The pieces that show a question's picture from a set of their own name, with what kind of
// picture each is.
struct PicturePiece {
    std::string_view piece;
    std::string_view kind;
};
constexpr PicturePiece kQuestionPictures[] = {
    {piece::FlagsloadMov, "Flag"},
    {piece::LandmarksloadMov, "Landmark"},
    {piece::Shapes, "Country outline"},
    {piece::emblemsx, "Emblem"},
};

// A description is a line of a label: short, and one line.
constexpr std::size_t kMostDescriptionBytes = 300;

}  // namespace

std::optional<PictureDescriptions> PictureDescriptions::open(const std::filesystem::path& pictures,
                                                             const KeysBySet& keys,
                                                             std::string& error) {
    const std::filesystem::path file = pictures / kFile;
    const std::optional<std::string> text = file_text(file);
    if (!text) {
        error = file.string() + ": is missing or cannot be read";
        return std::nullopt;
    }
    return parse(*text, file.string(), keys, error);
}

std::optional<PictureDescriptions> PictureDescriptions::parse(std::string_view text,
                                                              const std::string& shown,
                                                              const KeysBySet& keys,
                                                              std::string& error) {
    const auto bad = [&](const std::string& where, const std::string& why) {
        error = shown + ": " + where + (where.empty() ? "" : " ") + why;
        return std::nullopt;
    };
    json doc;
    try {
        doc = json::parse(text.begin(), text.end());
    } catch (const json::parse_error& e) {
        return bad("", std::string("is not valid JSON (") + e.what() + ")");
    }
    if (!doc.is_object() || !doc.contains("sets") || !doc["sets"].is_object())
        return bad("", "needs an object \"sets\"");
    PictureDescriptions out;
    for (const auto& [name, entry] : doc["sets"].items()) {
        const std::string where = "set \"" + name + "\"";
        if (!entry.is_object() || !entry.contains("pictures") || !entry["pictures"].is_object())
            return bad(where, "needs an object \"pictures\"");
        std::map<int, std::string> set;
        const auto keyed = keys.find(name);
        std::set<int> none;
        for (const json& index : entry.value("none", json::array())) {
            if (!index.is_number_integer())
                return bad(where, "has a \"none\" entry that is not a picture index");
            none.insert(index.get<int>());
        }
        for (const auto& [key, description] : entry["pictures"].items()) {
            const std::string at = where + " picture \"" + key + "\"";
            if (!description.is_string() || description.get<std::string>().empty() ||
                description.get<std::string>().size() > kMostDescriptionBytes ||
                description.get<std::string>().find('\n') != std::string::npos)
                return bad(at, "needs a description of one line, at most " +
                                   std::to_string(kMostDescriptionBytes) + " bytes");
            int index = 0;
            if (keyed != keys.end()) {
                const auto& list = keyed->second;
                const auto found = std::find(list.begin(), list.end(), key);
                if (found == list.end())
                    return bad(at, "is not a key of the picture manifest's set");
                index = static_cast<int>(found - list.begin()) + 1;
            } else {
                try {
                    std::size_t used = 0;
                    index = std::stoi(key, &used);
                    if (used != key.size() || index < 1)
                        throw std::invalid_argument(key);
                } catch (const std::exception&) {
                    return bad(at, "is not a picture index (the set has no keys)");
                }
            }
            set[index] = description.get<std::string>();
        }
        if (keyed != keys.end()) {
            for (std::size_t k = 0; k < keyed->second.size(); ++k) {
                const int index = static_cast<int>(k) + 1;
                if (!set.contains(index) && !none.contains(index))
                    return bad(where, "has no description of \"" + keyed->second[k] + "\"");
            }
        } else if (!set.empty()) {
            // A set without keys names its pictures from 1 on: none may be left out.
            for (int index = 1; index <= set.rbegin()->first; ++index) {
                if (!set.contains(index) && !none.contains(index))
                    return bad(where, "has no description of picture " + std::to_string(index));
            }
        }
        out.sets_.emplace(name, std::move(set));
    }
    return out;
}

std::optional<PictureDescriptions::Described> PictureDescriptions::describe(
    const View& view) const {
    for (const PicturePiece& p : kQuestionPictures) {
        if (!view.visible(p.piece))
            continue;
        std::string text(p.kind);
        if (const auto set = sets_.find(p.piece); set != sets_.end()) {
            if (const auto found = set->second.find(view.picture(p.piece));
                found != set->second.end())
                text += ": " + found->second;
        }
        return Described{std::string(p.piece), std::move(text)};
    }
    // The question's text gives the coordinates the map marks.
    if (view.visible(piece::mapdotx)) {
        return Described{std::string(piece::worldmap),
                         "World map: a dot marks where the lines of latitude and longitude "
                         "cross"};
    }
    if (view.visible(piece::Olympics)) {
        return Described{
            std::string(piece::Olympics),
            "Games picture: the year " + view.text(piece::Olympics_olympicdate) +
                (view.visible(piece::Olympics_snowx) ? ", with snow for the winter games" : "")};
    }
    return std::nullopt;
}

}  // namespace globequiz::layout
