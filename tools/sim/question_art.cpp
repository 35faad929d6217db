#include "question_art.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

namespace globequiz::sim {

namespace fs = std::filesystem;

std::optional<QuestionArt> QuestionArt::open(const fs::path& pictures, std::string& error) {
    auto files = PictureFiles::open(pictures, error);
    if (!files)
        return std::nullopt;
    const fs::path layout_file = pictures / "map" / "worldmap.json";
    std::ifstream in(layout_file);
    const auto layout = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    const auto number = [&](const char* piece, const char* field) -> std::optional<double> {
        if (!layout.is_object() || !layout.contains("pieces") || !layout["pieces"].is_object())
            return std::nullopt;
        const auto& pieces = layout["pieces"];
        if (!pieces.contains(piece) || !pieces[piece].contains(field) ||
            !pieces[piece][field].is_number()) {
            return std::nullopt;
        }
        return pieces[piece][field].get<double>();
    };
    const auto x = number("worldmap", "x");
    const auto y = number("worldmap", "y");
    const auto width = number("worldmap", "width");
    const auto height = number("worldmap", "height");
    const auto dot = number("mapdotx", "width");
    const auto line = number("longitudeliney", "width");
    if (!x || !y || !width || !height || !dot || !line || *width <= 0 || *height <= 0) {
        error = layout_file.string() +
                ": needs the x, y, width and height of \"worldmap\" and the widths of "
                "\"mapdotx\" and \"longitudeliney\"";
        return std::nullopt;
    }
    QuestionArt art(std::move(*files));
    art.map_ = {*x, *y, *width, *height, *dot, *line};
    return art;
}

const RgbaImage* QuestionArt::picture(const std::string& set, int index) {
    const auto key = std::make_pair(set, index);
    auto found = cache_.find(key);
    if (found == cache_.end()) {
        std::optional<RgbaImage> image;
        // The twice-as-large files keep more detail through the scaling down.
        if (const auto file = files_.file(set, index, 2))
            image = read_png(*file);
        found = cache_.emplace(key, std::move(image)).first;
    }
    return found->second ? &*found->second : nullptr;
}

RgbaImage QuestionArt::framed(const std::string& set, int index, int height) {
    const auto size = files_.size(set);
    const double aspect = size && size->height > 0 ? 1.0 * size->width / size->height : 1.0;
    const int width = static_cast<int>(std::lround(height * aspect));
    RgbaImage out = canvas(width, height, kCard);
    if (const RgbaImage* p = picture(set, index))
        draw(out, *p, 0, 0, width, height);
    return out;
}

RgbaImage QuestionArt::world_map(const View& view, int pixel_rows) {
    const double k = pixel_rows / map_.height;  // canvas pixels per layout unit
    const int width = static_cast<int>(std::lround(map_.width * k));
    RgbaImage out = canvas(width, pixel_rows, kCard);
    if (const RgbaImage* map = picture("worldmap", 1))
        draw(out, *map, 0, 0, width, pixel_rows);
    // The marks keep at least one canvas pixel (the dot three) so that they stay visible
    // however small the map is drawn.
    const double line = std::max(1.0, map_.line_width * k);
    const double dot = std::max(3.0, map_.dot_size * k);
    const Piece& lat = view.get("latitudelinex");
    const Piece& lon = view.get("longitudeliney");
    const Piece& spot = view.get("mapdotx");
    if (const RgbaImage* p = picture("latitudelinex", 1); p && lat.visible)
        draw(out, *p, 0, (lat.y - map_.y) * k - line / 2, width, line);
    if (const RgbaImage* p = picture("longitudeliney", 1); p && lon.visible)
        draw(out, *p, (lon.x - map_.x) * k - line / 2, 0, line, pixel_rows);
    if (const RgbaImage* p = picture("mapdotx", 1); p && spot.visible)
        draw(out, *p, (spot.x - map_.x) * k - dot / 2, (spot.y - map_.y) * k - dot / 2, dot, dot);
    return out;
}

std::optional<RgbaImage> QuestionArt::draw_question(const Engine& engine, int pixel_rows) {
    const AppState& s = engine.state();
    const View& v = engine.view();
    const int h = std::max(2, pixel_rows - pixel_rows % 2);
    switch (s.questiontype) {
        case 1:
        case 2:
            return framed("FlagsloadMov", v.picture("FlagsloadMov"), h);
        case 3:
            return framed("LandmarksloadMov", v.picture("LandmarksloadMov"), h);
        case 7:
            return world_map(v, h);
        case 8:
            return framed("Shapes", v.picture("Shapes"), h);
        case 11: {
            if (!v.visible("Olympics"))
                return std::nullopt;
            RgbaImage out = framed("Olympics", 1, std::min(h, 16));
            if (const RgbaImage* snow = picture("snowx", 1); snow && v.visible("Olympics.snowx"))
                draw(out, *snow, 0, 0, out.width, out.height);
            return out;
        }
        case 13:
        case 14:
            // The badge is a small piece beside the question, not its subject.
            return framed("emblemsx", v.picture("emblemsx"), std::min(h, 12));
        default:
            return std::nullopt;
    }
}

}  // namespace globequiz::sim
