#include "screen_art.h"
#include "names/piece_names.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace globequiz::sim {

namespace fs = std::filesystem;

std::optional<ScreenArt> ScreenArt::open(const fs::path& pictures,
                                         const layout::Layouts& layouts, std::string& error) {
    auto files = PictureFiles::open(pictures, error);
    if (!files)
        return std::nullopt;
    const layout::Piece* map = layouts.piece(Screen::game, piece::worldmap);
    const layout::Piece* dot = layouts.piece(Screen::game, piece::mapdotx);
    const layout::Piece* latitude = layouts.piece(Screen::game, piece::latitudelinex);
    const layout::Piece* longitude = layouts.piece(Screen::game, piece::longitudeliney);
    if (!map || !dot || !latitude || !longitude) {
        error = std::string(layout::kLayoutFile) +
                ": the game screen needs the pieces worldmap, mapdotx, latitudelinex and "
                "longitudeliney to draw the world map";
        return std::nullopt;
    }
    ScreenArt art(std::move(*files));
    art.map_ = {*map, *dot, *latitude, *longitude};
    return art;
}

const RgbaImage* ScreenArt::picture(const std::string& set, int index) {
    const auto key = std::make_pair(set, index);
    auto found = cache_.find(key);
    if (found == cache_.end()) {
        std::optional<RgbaImage> image;
        // The twice-as-large files keep more detail through the scaling down.
        image = files_.read(set, index, 2);
        found = cache_.emplace(key, std::move(image)).first;
    }
    return found->second ? &*found->second : nullptr;
}

double ScreenArt::aspect(const std::string& set) const {
    if (set == "worldmap")
        return map_.map.rect.width / map_.map.rect.height;
    const auto size = files_.size(set);
    return size && size->height > 0 ? 1.0 * size->width / size->height : 1.0;
}

RgbaImage ScreenArt::framed(const std::string& set, int index, int height) {
    const int width = static_cast<int>(std::lround(height * aspect(set)));
    RgbaImage out = canvas(width, height, kCard);
    if (const RgbaImage* p = picture(set, index))
        draw(out, *p, 0, 0, width, height);
    return out;
}

RgbaImage ScreenArt::world_map(const View& view, int pixel_rows) {
    const layout::Rect& area = map_.map.rect;
    const double k = pixel_rows / area.height;  // canvas pixels per layout unit
    const int width = static_cast<int>(std::lround(area.width * k));
    RgbaImage out = canvas(width, pixel_rows, kCard);
    if (const RgbaImage* map = picture("worldmap", 1))
        draw(out, *map, 0, 0, width, pixel_rows);
    // Each mark is drawn where the layout places it once the engine has moved it, around
    // the point its anchor lands on; the marks keep at least one canvas pixel (the dot
    // three) so that they stay visible however small the map is drawn.
    const auto mark = [&](const layout::Piece& piece, double least_width, double least_height) {
        const Piece& state = view.get(piece.name);
        const RgbaImage* p = picture(piece.picture_set, 1);
        if (!p || !state.visible)
            return;
        const layout::Rect r = layout::placed(piece, state);
        const double w = std::max(least_width, r.width * k);
        const double h = std::max(least_height, r.height * k);
        const double x = (r.x + piece.anchor_x - area.x) * k - piece.anchor_x / r.width * w;
        const double y = (r.y + piece.anchor_y - area.y) * k - piece.anchor_y / r.height * h;
        draw(out, *p, x, y, w, h);
    };
    mark(map_.latitude, 0, 1);
    mark(map_.longitude, 1, 0);
    mark(map_.dot, 3, 3);
    return out;
}

std::optional<RgbaImage> ScreenArt::draw_question(const View& v, int pixel_rows,
                                                  int pixel_columns) {
    // As high as the rows allow, unless the width runs out first; an even number of rows.
    auto fitted = [&](const std::string& set, int most) {
        const double wide = std::max(1e-3, aspect(set));
        const int rows = std::min(most, static_cast<int>(std::floor(pixel_columns / wide)));
        return std::max(2, rows - rows % 2);
    };
    const int h = std::max(2, pixel_rows - pixel_rows % 2);
    if (v.visible(piece::FlagsloadMov))
        return framed("FlagsloadMov", v.picture(piece::FlagsloadMov), fitted("FlagsloadMov", h));
    if (v.visible(piece::LandmarksloadMov)) {
        return framed("LandmarksloadMov", v.picture(piece::LandmarksloadMov),
                      fitted("LandmarksloadMov", h));
    }
    if (v.visible(piece::worldmap))
        return world_map(v, fitted("worldmap", h));
    if (v.visible(piece::Shapes))
        return framed("Shapes", v.picture(piece::Shapes), fitted("Shapes", h));
    if (v.visible(piece::Olympics)) {
        RgbaImage out = framed("Olympics", 1, fitted("Olympics", std::min(h, 16)));
        if (const RgbaImage* snow = picture("snowx", 1); snow && v.visible(piece::Olympics_snowx))
            draw(out, *snow, 0, 0, out.width, out.height);
        return out;
    }
    // The badge is a small piece beside the question, not its subject.
    if (v.visible(piece::emblemsx))
        return framed("emblemsx", v.picture(piece::emblemsx), fitted("emblemsx", std::min(h, 12)));
    return std::nullopt;
}

RgbaImage ScreenArt::tiles(const std::vector<std::pair<std::string, int>>& pictures, int height,
                           int per_row, int gap) {
    std::vector<RgbaImage> framed_pictures;
    int tile_width = 0;
    for (const auto& [set, index] : pictures) {
        framed_pictures.push_back(framed(set, index, height));
        tile_width = std::max(tile_width, framed_pictures.back().width);
    }
    const int count = static_cast<int>(pictures.size());
    const int columns = std::min(per_row, count);
    const int rows = (count + per_row - 1) / per_row;
    RgbaImage out =
        canvas(columns * tile_width + (columns - 1) * gap, rows * height + (rows - 1) * gap, kCard);
    for (int i = 0; i < count; ++i) {
        const RgbaImage& tile = framed_pictures[static_cast<std::size_t>(i)];
        draw(out, tile, (i % per_row) * (tile_width + gap), (i / per_row) * (height + gap),
             tile.width, tile.height);
    }
    return out;
}

RgbaImage ScreenArt::draw_splash(const View& view, int tile_height) {
    std::vector<std::pair<std::string, int>> pictures;
    for (int tile = 1; tile <= static_cast<int>(piece::numbered::splashy_splashmov.size());
         ++tile) {
        const int index =
            view.picture(piece::numbered::splashy_splashmov[static_cast<std::size_t>(tile - 1)]);
        // Tiles 3, 8 and 9 show flags; the others landmarks, or one of the further splash
        // pictures from 98 on.
        const bool flag = tile == 3 || tile == 8 || tile == 9;
        pictures.emplace_back(flag          ? "FlagsloadMov"
                              : index >= 98 ? "splashextras"
                                            : "LandmarksloadMov",
                              index);
    }
    return tiles(pictures, tile_height, 5, 1);
}

RgbaImage ScreenArt::draw_banners(const View& view, int height) {
    std::vector<std::pair<std::string, int>> pictures;
    for (std::string_view banner : piece::numbered::flagbanner)
        pictures.emplace_back("FlagsloadMov", view.picture(banner));
    return tiles(pictures, height, static_cast<int>(piece::numbered::flagbanner.size()), 1);
}

}  // namespace globequiz::sim
