// The shipped pictures: every picture index the screens can ask for resolves, through
// assets/pictures/manifest.json, to a PNG that decodes at the size the manifest gives, and
// the world map places known points of the Earth where the coordinate questions expect them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "catalogue/world_map.h"
#include "names/piece_names.h"
#include "platform/picture_files.h"
#include "platform/png_image.h"
#include "platform/regular_file.h"
#include "questions/coordinate_questions.h"
#include "questions/question_state.h"
#include "shell/host_interface.h"
#include "support/loaded_game.h"
#include "support/shipped_layout.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kPictures = fs::path(GLOBEQUIZ_ASSETS_DIR) / "pictures";
const fs::path kContent = fs::path(GLOBEQUIZ_ASSETS_DIR) / "content";

using Image = globequiz::RgbaImage;

std::optional<Image> load_png(const fs::path& file) {
    return globequiz::read_png(file);
}

json load_json(const fs::path& file) {
    std::ifstream in(file);
    EXPECT_TRUE(in.good()) << file;
    return json::parse(in, nullptr, /*allow_exceptions=*/false);
}

const json& manifest() {
    static const json m = load_json(kPictures / "manifest.json");
    return m;
}

const globequiz::PictureFiles& files() {
    static const globequiz::PictureFiles f = [] {
        std::string error;
        auto opened = globequiz::PictureFiles::open(kPictures, error);
        EXPECT_TRUE(opened.has_value()) << error;
        return opened.value_or(globequiz::PictureFiles{});
    }();
    return f;
}

// The file of picture `index` of a set at scale 1 or 2, as the manifest resolves it; empty
// when the set or the index is not there.
std::string file_of(const char* set, int index, int scale = 1) {
    const auto file = files().file(set, index, scale);
    return file ? file->lexically_relative(kPictures).string() : std::string();
}

std::string twice(const std::string& file) {
    return file.substr(0, file.size() - 4) + "@2x.png";
}

int data_rows(const std::string& table) {
    std::ifstream in(kContent / table);
    std::string line;
    int rows = -1;  // the header line is not a row
    while (std::getline(in, line))
        rows += line.empty() ? 0 : 1;
    return rows;
}

// Every picture set and index that the screens show, from the screen pieces and their
// scripts; `blank` lists the indices that are meant to show nothing (a mark or a star
// burst at rest).
struct Needed {
    const char* set;
    int from, to;
    std::vector<int> blank;
};
const std::vector<Needed> kNeeded = {
    {"FlagsloadMov", 1, 170, {}},  {"Shapes", 1, 40, {}},        {"LandmarksloadMov", 1, 70, {}},
    {"splashextras", 98, 100, {}}, {"backgroundx", 1, 8, {}},    {"buttons", 1, 9, {}},
    {"menubuttons", 1, 9, {}},     {"buttonglow", 1, 1, {}},     {"menubuttonglow", 1, 1, {}},
    {"tick", 1, 2, {1}},           {"cross", 1, 2, {1}},         {"starsx", 1, 13, {1}},
    {"starsxx", 1, 13, {1}},       {"lettersx", 1, 4, {}},       {"questionbubble", 1, 1, {}},
    {"TimerMovXB", 1, 1, {}},      {"totalscoreX", 1, 1, {}},    {"menubutton", 1, 1, {}},
    {"Olympics", 1, 1, {}},        {"snowx", 1, 1, {}},          {"emblemsx", 1, 8, {}},
    {"medals", 1, 11, {}},         {"togglex1", 1, 2, {}},       {"togglex2", 1, 2, {}},
    {"togglex3", 1, 2, {}},        {"togglex4", 1, 2, {}},       {"togglex5", 1, 2, {}},
    {"togglex6", 1, 2, {}},        {"worldmap", 1, 1, {}},       {"mapdotx", 1, 1, {}},
    {"latitudelinex", 1, 1, {}},   {"longitudeliney", 1, 1, {}}, {"appicon", 1, 1, {}},
    {"splashtitle", 1, 1, {}},
};

TEST(PictureManifest, EveryIndexTheScreensAskForResolvesToAPictureThatDecodes) {
    ASSERT_TRUE(manifest().is_object()) << "manifest.json does not parse";
    const json& sets = manifest()["sets"];
    for (const Needed& need : kNeeded) {
        ASSERT_TRUE(sets.contains(need.set)) << need.set;
        const json& set = sets[need.set];
        const int width = set["size"][0].get<int>();
        const int height = set["size"][1].get<int>();
        for (int index = need.from; index <= need.to; ++index) {
            const std::string file = file_of(need.set, index);
            const std::string file2 = file_of(need.set, index, 2);
            ASSERT_FALSE(file.empty()) << need.set << " " << index << " has no file";
            ASSERT_EQ(file2, twice(file));
            const auto one = load_png(kPictures / file);
            const auto two = load_png(kPictures / file2);
            ASSERT_TRUE(one.has_value()) << file << " does not decode";
            ASSERT_TRUE(two.has_value()) << file2 << " does not decode";
            EXPECT_EQ(one->width, width) << file;
            EXPECT_EQ(one->height, height) << file;
            EXPECT_EQ(files().size(need.set)->width, width) << need.set;
            EXPECT_EQ(files().size(need.set)->height, height) << need.set;
            EXPECT_EQ(two->width, 2 * width) << file2;
            EXPECT_EQ(two->height, 2 * height) << file2;
            const bool blank =
                std::find(need.blank.begin(), need.blank.end(), index) != need.blank.end();
            if (blank) {
                EXPECT_EQ(one->pixels_above(0), 0) << file << " should show nothing";
            } else {
                EXPECT_GT(one->pixels_above(32), width * height / 200)
                    << file << " is (nearly) empty";
            }
        }
    }
}

TEST(PictureManifest, IndexesOutsideASetResolveToNothing) {
    struct Case {
        const char* set;
        int index;
    };
    for (const Case& c : {Case{"FlagsloadMov", 0}, Case{"FlagsloadMov", 171}, Case{"medals", 12},
                          Case{"splashextras", 97}, Case{"splashextras", 101}, Case{"Olympics", 2},
                          Case{"nosuchset", 1}}) {
        EXPECT_EQ(file_of(c.set, c.index), "") << c.set << " " << c.index;
    }
}

TEST(PictureManifest, RowPictureSetsHaveOnePicturePerContentRow) {
    struct Case {
        const char* set;
        const char* table;
    };
    for (const Case& c : {Case{"FlagsloadMov", "flags.tsv"}, Case{"Shapes", "shapes.tsv"},
                          Case{"LandmarksloadMov", "landmarks.tsv"}}) {
        const json& set = manifest()["sets"][c.set];
        EXPECT_EQ(set["rows"].get<std::string>(), c.table);
        EXPECT_EQ(set["from"].get<int>(), 1) << c.set;
        EXPECT_EQ(set["to"].get<int>(), data_rows(c.table)) << c.set << " against " << c.table;
    }
}

// ---- the world map ----------------------------------------------------------------------

// The projection of the coordinate questions, in layout units, as the layout file gives it.
constexpr double kEquatorY = globequiz::kMapProjection.equator_y;
constexpr double kMeridianX = globequiz::kMapProjection.prime_meridian_x;
constexpr double kPerDegreeLat = globequiz::kMapProjection.latitude_units_per_100_degrees / 100.0;
constexpr double kPerDegreeLon = globequiz::kMapProjection.longitude_units_per_100_degrees / 100.0;

// A piece of the game screen, as the layout file places it.
const globequiz::layout::Piece& game_piece(std::string_view name) {
    const auto* piece = globequiz::testing::shipped_layouts().piece(globequiz::Screen::game, name);
    EXPECT_NE(piece, nullptr) << name;
    static const globequiz::layout::Piece none;
    return piece ? *piece : none;
}

struct MapPicture {
    Image image;
    double left = 0, top = 0;  // layout position of the picture's top-left corner
    int scale = 1;

    enum class Seen { land, sea, other };
    // What the map shows at a layout position: land is drawn green, sea blue.
    Seen at_layout(double x, double y) const {
        const int px = static_cast<int>(std::floor((x - left) * scale));
        const int py = static_cast<int>(std::floor((y - top) * scale));
        if (px < 0 || py < 0 || px >= image.width || py >= image.height)
            return Seen::other;
        const Image::Pixel p = image.at(px, py);
        if (p.a < 250)
            return Seen::other;
        if (p.g > p.b + 30)
            return Seen::land;
        if (p.b > p.g + 30)
            return Seen::sea;
        return Seen::other;
    }
};

std::vector<MapPicture> map_pictures() {
    const auto& rect = game_piece(globequiz::piece::worldmap).rect;
    std::vector<MapPicture> out;
    for (int scale : {1, 2}) {
        const std::string file = file_of("worldmap", 1, scale);
        auto image = load_png(kPictures / file);
        EXPECT_TRUE(image.has_value()) << file << " at " << scale << "x";
        if (!image)
            continue;
        out.push_back({*image, rect.x, rect.y, scale});
    }
    return out;
}

const char* name_of(MapPicture::Seen s) {
    return s == MapPicture::Seen::land ? "land" : s == MapPicture::Seen::sea ? "sea" : "neither";
}

// The map sits in the middle of the screen: the world it draws leaves equal margins left
// and right (within 2 units), and so does the picture around it.
TEST(WorldMap, TheWorldIsCentredOnTheScreen) {
    const double width = globequiz::layout::kWidth;
    const double west = kMeridianX - 180 * kPerDegreeLon;
    const double east = kMeridianX + 180 * kPerDegreeLon;
    EXPECT_NEAR(west, width - east, 2.0) << "the world spans " << west << " to " << east;
    const auto& rect = game_piece(globequiz::piece::worldmap).rect;
    EXPECT_NEAR(rect.x, width - (rect.x + rect.width), 2.0);
}

TEST(WorldMap, TheLayoutPlacesThePictureAroundTheWholeWorldOfTheProjection) {
    EXPECT_EQ(game_piece(globequiz::piece::worldmap).rect.width, files().size("worldmap")->width);
    EXPECT_EQ(game_piece(globequiz::piece::worldmap).rect.height, files().size("worldmap")->height);
    // The whole world fits in the picture: its four corners are map, not transparent margin.
    for (const MapPicture& map : map_pictures()) {
        for (double lat : {89.0, -89.0}) {
            for (double lon : {-179.0, 179.0}) {
                const auto seen = map.at_layout(kMeridianX + kPerDegreeLon * lon,
                                                kEquatorY - kPerDegreeLat * lat);
                EXPECT_NE(seen, MapPicture::Seen::other)
                    << lat << "," << lon << " at " << map.scale << "x";
            }
        }
    }
}

TEST(WorldMap, KnownPlacesLieOnLandOrSea) {
    using Seen = MapPicture::Seen;
    struct Place {
        const char* name;
        double lat, lon;  // degrees, north and east positive
        Seen expected;
    };
    const Place places[] = {
        {"Paris", 48.86, 2.35, Seen::land},
        {"Cairo", 30.04, 31.24, Seen::land},
        {"Tokyo", 35.68, 139.69, Seen::land},
        {"Buenos Aires", -34.60, -58.38, Seen::land},
        {"Canberra", -35.28, 149.13, Seen::land},
        {"Moscow", 55.76, 37.62, Seen::land},
        {"Nairobi", -1.29, 36.82, Seen::land},
        {"Delhi", 28.61, 77.21, Seen::land},
        {"Beijing", 39.90, 116.40, Seen::land},
        {"Brasília", -15.79, -47.88, Seen::land},
        {"Mexico City", 19.43, -99.13, Seen::land},
        {"Denver", 39.74, -104.99, Seen::land},
        {"mid-Atlantic", 0, -30, Seen::sea},
        {"mid-Pacific", 0, -150, Seen::sea},
        {"Indian Ocean", -30, 80, Seen::sea},
        {"Tasman Sea", -38, 160, Seen::sea},
        {"Gulf of Mexico", 25, -90, Seen::sea},
        {"Arabian Sea", 15, 65, Seen::sea},
        {"Ionian Sea", 35, 18, Seen::sea},
        {"Hudson Bay", 60, -85, Seen::sea},
        {"Bay of Bengal", 15, 88, Seen::sea},
        // Pairs a few units apart across a coast: a map shifted by a couple of units fails.
        {"inland Portugal", 39.5, -7.5, Seen::land},
        {"off Portugal", 39.5, -11.5, Seen::sea},
        {"inland Western Australia", -31.9, 117.5, Seen::land},
        {"off Perth", -31.9, 113, Seen::sea},
        {"inland Chile", -33, -70.3, Seen::land},
        {"off Valparaíso", -33, -74, Seen::sea},
        {"inland Somalia", 5, 45.5, Seen::land},
        {"off Somalia", 2, 50, Seen::sea},
    };
    const auto maps = map_pictures();
    ASSERT_EQ(maps.size(), 2u);
    for (const MapPicture& map : maps) {
        for (const Place& p : places) {
            const Seen seen = map.at_layout(kMeridianX + kPerDegreeLon * p.lon,
                                            kEquatorY - kPerDegreeLat * p.lat);
            EXPECT_EQ(seen, p.expected)
                << p.name << " shows " << name_of(seen) << " at " << map.scale << "x";
        }
    }
}

// Natural Earth's land covers the lakes; the map draws the large ones as water. The smaller
// ones are under two layout units across, so they are looked for in the 2x picture only,
// and each is paired with a point on its shore's land, so that a lake drawn in the wrong
// place fails as well as a missing one.
TEST(WorldMap, TheLargeLakesAreWater) {
    using Seen = MapPicture::Seen;
    struct Place {
        const char* name;
        double lat, lon;
        Seen expected;
        int from_scale;  // looked for at this scale and above
    };
    const Place places[] = {
        {"Lake Superior", 47.7, -87.5, Seen::sea, 1},
        {"south of Lake Superior", 45.5, -89.5, Seen::land, 1},
        {"Lake Victoria", -1.0, 33.0, Seen::sea, 1},
        {"west of Lake Victoria", -1.0, 30.6, Seen::land, 1},
        {"Lake Baikal", 53.5, 108.0, Seen::sea, 2},
        {"east of Lake Baikal", 53.5, 111.5, Seen::land, 2},
        {"Lake Ladoga", 60.9, 31.4, Seen::sea, 2},
        {"east of Lake Ladoga", 60.9, 34.0, Seen::land, 2},
        {"Lake Titicaca", -15.8, -69.4, Seen::sea, 2},
        {"west of Lake Titicaca", -15.8, -71.5, Seen::land, 2},
    };
    const auto maps = map_pictures();
    ASSERT_EQ(maps.size(), 2u);
    for (const MapPicture& map : maps) {
        for (const Place& p : places) {
            if (map.scale < p.from_scale)
                continue;
            const Seen seen = map.at_layout(kMeridianX + kPerDegreeLon * p.lon,
                                            kEquatorY - kPerDegreeLat * p.lat);
            EXPECT_EQ(seen, p.expected)
                << p.name << " shows " << name_of(seen) << " at " << map.scale << "x";
        }
    }
}

// Where the coordinate questions put the dot for widely known cities (whole degrees on the
// projection's scale, fraction cut off) is land on the map.
TEST(WorldMap, TheGamesDotForWidelyKnownCitiesLandsOnLand) {
    struct City {
        const char* name;
        int lat_degrees;
        char ns;
        int lon_degrees;
        char ew;
    };
    const City cities[] = {
        {"Madrid", 40, 'N', 3, 'W'},        {"Moscow", 55, 'N', 37, 'E'},
        {"Nairobi", 1, 'S', 36, 'E'},       {"Delhi", 28, 'N', 77, 'E'},
        {"Beijing", 39, 'N', 116, 'E'},     {"Brasília", 15, 'S', 47, 'W'},
        {"Mexico City", 19, 'N', 99, 'W'},  {"Ulaanbaatar", 47, 'N', 106, 'E'},
        {"Paris", 48, 'N', 2, 'E'},         {"Cairo", 30, 'N', 31, 'E'},
        {"Johannesburg", 26, 'S', 28, 'E'}, {"Canberra", 35, 'S', 149, 'E'},
        {"Buenos Aires", 34, 'S', 58, 'W'}, {"Denver", 39, 'N', 104, 'W'},
        {"Tehran", 35, 'N', 51, 'E'},
    };
    for (const MapPicture& map : map_pictures()) {
        for (const City& c : cities) {
            const auto spot =
                globequiz::questions::map_position(std::to_string(c.lat_degrees) + "°00′" + c.ns,
                                                   std::to_string(c.lon_degrees) + "°00′" + c.ew);
            const auto seen = map.at_layout(spot.x, spot.y);
            EXPECT_EQ(seen, MapPicture::Seen::land)
                << c.name << " at (" << spot.x << ", " << spot.y << ") shows " << name_of(seen)
                << " at " << map.scale << "x";
        }
    }
}

TEST(WorldMap, MarkerAnchorsLieOnTheirDrawnPixels) {
    const auto& dot_piece = game_piece(globequiz::piece::mapdotx);
    const auto& lat_piece = game_piece(globequiz::piece::latitudelinex);
    const auto& lon_piece = game_piece(globequiz::piece::longitudeliney);
    const auto dot = load_png(kPictures / file_of("mapdotx", 1));
    const auto lat = load_png(kPictures / file_of("latitudelinex", 1));
    const auto lon = load_png(kPictures / file_of("longitudeliney", 1));
    ASSERT_TRUE(dot && lat && lon);
    // The layout draws each mark at its picture's size, so its anchor is a pixel of it.
    EXPECT_EQ(dot_piece.rect.width, dot->width);
    EXPECT_EQ(lat_piece.rect.height, lat->height);
    EXPECT_EQ(lon_piece.rect.width, lon->width);
    EXPECT_GT(dot->at(static_cast<int>(dot_piece.anchor_x), static_cast<int>(dot_piece.anchor_y)).a,
              200);
    // The lines are drawn across the whole world, on their anchor row or column.
    const double left = kMeridianX - 180 * kPerDegreeLon, right = kMeridianX + 180 * kPerDegreeLon;
    const double top = kEquatorY - 90 * kPerDegreeLat, bottom = kEquatorY + 90 * kPerDegreeLat;
    const int row = static_cast<int>(lat_piece.anchor_y);
    const int column = static_cast<int>(lon_piece.anchor_x);
    for (double x = left + 2; x < right - 2; x += 5) {
        EXPECT_GT(lat->at(static_cast<int>(x - lat_piece.rect.x), row).a, 200)
            << "latitude line at x " << x;
    }
    for (double y = top + 2; y < bottom - 2; y += 5) {
        EXPECT_GT(lon->at(column, static_cast<int>(y - lon_piece.rect.y)).a, 200)
            << "longitude line at y " << y;
    }
}

// ---- marks ------------------------------------------------------------------------------

// The distance from a mark's centre to the edge of its opaque shape, for each whole degree
// (0 = right, counted clockwise on screen), and its symbol as a mask (`white` marks the
// symbol's pixels: the cross's white X, the tick's dark check on its white disc).
struct MarkShape {
    std::vector<double> radius;
    std::vector<char> white;
    int width = 0, height = 0;
};

MarkShape mark_shape(const Image& image, bool dark_symbol = false) {
    MarkShape shape;
    shape.width = image.width;
    shape.height = image.height;
    int x0 = image.width, x1 = -1, y0 = image.height, y1 = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.at(x, y).a > 200) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    const double cx = (x0 + x1 + 1) / 2.0, cy = (y0 + y1 + 1) / 2.0;
    for (int degree = 0; degree < 360; ++degree) {
        const double a = degree * 3.14159265358979 / 180;
        // the edge where the smoothed opacity falls through one half, between pixel centres
        const auto alpha = [&](double fx, double fy) {
            const int x = static_cast<int>(std::floor(fx)), y = static_cast<int>(std::floor(fy));
            const double u = fx - x, v = fy - y;
            const auto at = [&](int px, int py) {
                return px < 0 || py < 0 || px >= image.width || py >= image.height
                           ? 0.0
                           : image.at(px, py).a;
            };
            return (at(x, y) * (1 - u) + at(x + 1, y) * u) * (1 - v) +
                   (at(x, y + 1) * (1 - u) + at(x + 1, y + 1) * u) * v;
        };
        double r = 0;
        for (double t = 0; t < image.width; t += 0.05) {
            if (alpha(cx - 0.5 + t * std::cos(a), cy - 0.5 + t * std::sin(a)) <= 128)
                break;
            r = t;
        }
        shape.radius.push_back(r);
    }
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const auto p = image.at(x, y);
            const bool white = p.r > 230 && p.g > 230 && p.b > 230;
            const bool dark_green = p.g > p.r + 30 && p.g > p.b + 30 && p.r < 120;
            shape.white.push_back(p.a > 128 && (dark_symbol ? dark_green : white));
        }
    return shape;
}

// Corners of the outline: the times the radius, going once round, rises by more than 2 %
// from its last low and then falls by more than 2 % from that high (a circle has none;
// an octagon's corners stand 8 % further out than its sides).
int corners(const std::vector<double>& raw) {
    std::vector<double> radius(360);  // smoothed over 5 degrees
    for (int d = 0; d < 360; ++d)
        for (int k = -2; k <= 2; ++k)
            radius[d] += raw[(d + k + 360) % 360] / 5;
    const int start =
        static_cast<int>(std::min_element(radius.begin(), radius.end()) - radius.begin());
    int count = 0;
    bool rising = true;
    double low = radius[start], high = radius[start];
    for (int k = 1; k <= 360; ++k) {
        const double r = radius[(start + k) % 360];
        if (rising) {
            high = std::max(high, r);
            if (high > low * 1.02 && r < high / 1.02) {
                ++count;
                rising = false;
                low = r;
            }
        } else {
            low = std::min(low, r);
            if (r > low * 1.02) {
                rising = true;
                high = r;
            }
        }
    }
    return count;
}

// The share of white symbol pixels that a quarter turn about the picture's centre does not
// bring onto white.
double quarter_turn_mismatch(const MarkShape& s) {
    // about the middle of the symbol's own box
    int x0 = s.width, x1 = -1, y0 = s.height, y1 = -1;
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
            if (s.white[y * s.width + x]) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    const double cx = (x0 + x1) / 2.0, cy = (y0 + y1) / 2.0;
    int white = 0, moved_off = 0;
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x) {
            if (!s.white[y * s.width + x])
                continue;
            ++white;
            const int rx = static_cast<int>(std::lround(cx - (y - cy)));
            const int ry = static_cast<int>(std::lround(cy + (x - cx)));
            const bool inside = rx >= 0 && ry >= 0 && rx < s.width && ry < s.height;
            moved_off += !(inside && s.white[ry * s.width + rx]);
        }
    return white ? static_cast<double>(moved_off) / white : 1.0;
}

// A player who cannot tell green from red still tells right from wrong: the tick sits in a
// circle, the cross in an octagon, and the symbols differ as a check and an X do.
TEST(Marks, TickInACircleAndCrossInAnOctagon) {
    for (int scale : {1, 2}) {
        const auto tick = load_png(kPictures / file_of("tick", 2, scale));
        const auto cross = load_png(kPictures / file_of("cross", 2, scale));
        ASSERT_TRUE(tick && cross) << scale;
        const MarkShape t = mark_shape(*tick, /*dark_symbol=*/true), c = mark_shape(*cross);
        const auto [t_min, t_max] = std::minmax_element(t.radius.begin(), t.radius.end());
        const auto [c_min, c_max] = std::minmax_element(c.radius.begin(), c.radius.end());
        // A circle's edge lies at one distance from its centre.
        EXPECT_LE(*t_max / *t_min, 1.03) << "the tick's outline is not round at " << scale << "x";
        EXPECT_EQ(corners(t.radius), 0) << scale << "x";
        // An octagon's corners lie 1/cos(22.5 degrees) = 1.08 times as far out as its sides.
        EXPECT_GE(*c_max / *c_min, 1.05) << scale << "x";
        EXPECT_EQ(corners(c.radius), 8)
            << "the cross's outline is not an octagon at " << scale << "x";
        // An X looks the same after a quarter turn; a check does not.
        EXPECT_LT(quarter_turn_mismatch(c), 0.1) << scale << "x";
        EXPECT_GT(quarter_turn_mismatch(t), 0.2) << scale << "x";
    }
}

// No picture is enlarged on screen: every piece shows its sets' pictures from files at least
// as large as the piece (in layout units, so the 1x file; the 2x file is twice it), on every
// screen and in both orientations, so that a flag or a badge stays sharp.
TEST(Pictures, EveryFileIsAtLeastAsLargeAsThePiecesThatShowIt) {
    for (globequiz::layout::Orientation o : globequiz::layout::kOrientations) {
        const auto layouts = globequiz::testing::shipped_layouts().oriented(o);
        for (globequiz::Screen screen : globequiz::kScreens) {
            for (const auto& own : layouts.screen(screen).pieces) {
                for (const auto* piece : {&own, own.alone.get()}) {
                    if (!piece)
                        continue;
                    for (const std::string& set : piece->picture_sets) {
                        const auto size = files().size(set);
                        ASSERT_TRUE(size.has_value()) << set;
                        EXPECT_GE(size->width, piece->rect.width)
                            << piece->name << " shows " << set;
                        EXPECT_GE(size->height, piece->rect.height)
                            << piece->name << " shows " << set;
                    }
                }
            }
        }
    }
}

// Picture questions take at least 70 % of the screen's width: the flag and the landmark
// (the square outline and badge and the Olympic picture fill the height of the same picture
// area).
TEST(Pictures, PictureQuestionsUseMostOfTheWidth) {
    for (std::string_view name :
         {globequiz::piece::FlagsloadMov, globequiz::piece::LandmarksloadMov})
        EXPECT_GE(game_piece(name).rect.width, 0.7 * globequiz::layout::kWidth) << name;
    const double area = game_piece(globequiz::piece::FlagsloadMov).rect.height;
    for (std::string_view name :
         {globequiz::piece::Shapes, globequiz::piece::emblemsx, globequiz::piece::Olympics})
        EXPECT_GE(game_piece(name).rect.height, area - 2) << name;
}

// ---- the splash tiles -------------------------------------------------------------------

// Every tile of the splash screens, flag or landmark, wears one postcard frame: the frame
// piece lies over the tile at its rectangle, and its window lets the picture through while
// its edge hides the picture's own.
TEST(Splash, EveryTileWearsTheOnePostcardFrame) {
    using globequiz::piece::numbered::splashy_splashframe;
    using globequiz::piece::numbered::splashy_splashmov;
    ASSERT_EQ(splashy_splashframe.size(), splashy_splashmov.size());
    for (globequiz::Screen screen : {globequiz::Screen::loading, globequiz::Screen::splash,
                                     globequiz::Screen::splash_animation}) {
        const auto& layouts = globequiz::testing::shipped_layouts();
        for (std::size_t i = 0; i < splashy_splashmov.size(); ++i) {
            const auto* tile = layouts.piece(screen, splashy_splashmov[i]);
            const auto* frame = layouts.piece(screen, splashy_splashframe[i]);
            ASSERT_TRUE(tile && frame) << splashy_splashmov[i];
            EXPECT_EQ(frame->rect, tile->rect) << frame->name;
            EXPECT_GT(frame->z, tile->z) << frame->name;
            EXPECT_EQ(frame->picture_set, "splashframe") << frame->name;
        }
    }
    for (int scale : {1, 2}) {
        const auto image = load_png(kPictures / file_of("splashframe", 1, scale));
        ASSERT_TRUE(image.has_value());
        const int w = image->width, h = image->height;
        struct Spot {
            int x, y;
            bool opaque;
        };
        // The middle and the window's inner corners are clear; the edge's middles are not.
        for (const Spot& s : {Spot{w / 2, h / 2, false}, Spot{w / 10, h / 8, false},
                              Spot{w - w / 10, h - h / 8, false}, Spot{w / 2, 1 * scale, true},
                              Spot{1 * scale, h / 2, true}, Spot{w / 2, h - 4 * scale, true}}) {
            EXPECT_EQ(image->at(s.x, s.y).a > 240, s.opaque)
                << s.x << "," << s.y << " at " << scale << "x";
            if (!s.opaque)
                EXPECT_EQ(image->at(s.x, s.y).a, 0) << s.x << "," << s.y << " at " << scale << "x";
        }
    }
}

// ---- flags ------------------------------------------------------------------------------

// The row (1-based) of a table whose second column (the country code) is `code`; 0 when
// there is none.
int row_of_code(const std::string& table, const std::string& code) {
    std::ifstream in(kContent / table);
    std::string line;
    std::getline(in, line);  // header: name, code, ...
    for (int row = 1; std::getline(in, line); ++row) {
        const auto tab = line.find('\t');
        const auto end = line.find('\t', tab + 1);
        if (tab != std::string::npos && line.substr(tab + 1, end - tab - 1) == code)
            return row;
    }
    return 0;
}

int flag_row(const std::string& code) {
    return row_of_code("flags.tsv", code);
}

// A flag picture is a translucent card with the flag on it: the flag is the picture's only
// fully opaque part, so its box is the box of the pixels at (nearly) full alpha.
struct Box {
    int x = 0, y = 0, w = 0, h = 0;
};

Box opaque_box(const Image& image) {
    int x0 = image.width, y0 = image.height, x1 = -1, y1 = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.at(x, y).a >= 250) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    return x1 < 0 ? Box{} : Box{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// A flag's official proportions from the manifest, height over width ("h:w").
double manifest_ratio(int row) {
    const json& ratios = manifest()["sets"]["FlagsloadMov"]["ratios"];
    if (!ratios.is_array() || row < 1 || static_cast<size_t>(row) > ratios.size() ||
        !ratios[static_cast<size_t>(row - 1)].is_string())
        return 0;
    const std::string r = ratios[static_cast<size_t>(row - 1)].get<std::string>();
    const auto colon = r.find(':');
    return colon == std::string::npos
               ? 0
               : std::stod(r.substr(0, colon)) / std::stod(r.substr(colon + 1));
}

// The manifest's ratios are the official ones: flags whose shape is part of the answer, with
// the proportions their flag laws give.
TEST(Flags, ManifestGivesTheOfficialProportions) {
    const struct {
        const char* code;
        double height, width;
    } official[] = {
        {"ch", 1, 1},   {"va", 1, 1},     {"qa", 11, 28}, {"us", 10, 19}, {"gb", 1, 2},
        {"be", 13, 15}, {"mc", 4, 5},     {"id", 2, 3},   {"ne", 6, 7},   {"dk", 28, 37},
        {"no", 8, 11},  {"de", 3, 5},     {"ca", 1, 2},   {"ir", 4, 7},   {"pl", 5, 8},
        {"br", 7, 10},  {"np", 1.219, 1}, {"fr", 2, 3},   {"jp", 2, 3},
    };
    for (const auto& f : official) {
        const int row = flag_row(f.code);
        ASSERT_GT(row, 0) << f.code;
        EXPECT_NEAR(manifest_ratio(row), f.height / f.width, 0.001) << f.code;
    }
}

// Every flag is drawn at its official ratio, as large as the frame allows and never
// stretched: the opaque box's height is its width times the ratio (to the pixel the
// rounding of both sides allows), at 1x and 2x, and the flag fills the frame's width or
// height (a square flag is not drawn as small as a long one).
TEST(Flags, EachFlagIsDrawnAtItsOfficialRatio) {
    const int flags = data_rows("flags.tsv");
    ASSERT_EQ(manifest()["sets"]["FlagsloadMov"]["ratios"].size(), static_cast<size_t>(flags));
    for (int row = 1; row <= flags; ++row) {
        const double ratio = manifest_ratio(row);
        ASSERT_GT(ratio, 0) << "flag " << row << " has no ratio in the manifest";
        Box one;
        for (int scale : {1, 2}) {
            const auto flag = load_png(kPictures / file_of("FlagsloadMov", row, scale));
            ASSERT_TRUE(flag.has_value()) << row;
            const Box box = opaque_box(*flag);
            // Nepal's box ends in the points of its pennants, which smoothing thins.
            const double slack = row == flag_row("np") ? 3.0 * scale : 1.0 * scale + 0.5;
            EXPECT_NEAR(box.h, box.w * ratio, slack)
                << "flag " << row << " at " << scale << "x is " << box.w << "x" << box.h;
            EXPECT_TRUE(box.w >= flag->width * 85 / 100 || box.h >= flag->height * 80 / 100)
                << "flag " << row << " at " << scale << "x is only " << box.w << "x" << box.h;
            if (scale == 1)
                one = box;
            else
                EXPECT_TRUE(std::abs(box.w - 2 * one.w) <= slack &&
                            std::abs(box.h - 2 * one.h) <= slack)
                    << "flag " << row << ": the 2x box is not twice the 1x box";
        }
    }
    // Two flags that differ only in shape stay two pictures.
    const auto indonesia = load_png(kPictures / file_of("FlagsloadMov", flag_row("id")));
    const auto monaco = load_png(kPictures / file_of("FlagsloadMov", flag_row("mc")));
    ASSERT_TRUE(indonesia && monaco);
    EXPECT_GE(opaque_box(*monaco).h - opaque_box(*indonesia).h, 6);
}

// The colour of a pixel at a fraction of the flag's box.
Image::Pixel flag_pixel(const Image& flag, double fx, double fy) {
    const Box box = opaque_box(flag);
    return flag.at(box.x + static_cast<int>(fx * box.w), box.y + static_cast<int>(fy * box.h));
}

// Flags drawn in their official colours where the drawing had web primaries or an older
// shade: a pixel well inside one field of each shows the published shade (give or take the
// colour reduction).
TEST(Flags, OfficialColoursReachThePictures) {
    struct Case {
        const char* code;
        double fx, fy;  // inside the field, as a fraction of the flag's box
        int r, g, b;
    };
    const Case cases[] = {
        {"ee", 0.5, 0.15, 0x00, 0x72, 0xce},   // Estonia's blue, Pantone 285 C
        {"sl", 0.5, 0.85, 0x00, 0x72, 0xc6},   // Sierra Leone's blue
        {"gm", 0.5, 0.1, 0xce, 0x11, 0x26},    // the Gambia's red
        {"gn", 0.85, 0.5, 0x00, 0x94, 0x60},   // Guinea's green
        {"ml", 0.5, 0.5, 0xfc, 0xd1, 0x16},    // Mali's gold
        {"kw", 0.9, 0.15, 0x00, 0x7a, 0x3d},   // Kuwait's green
        {"sd", 0.9, 0.15, 0xd2, 0x10, 0x34},   // Sudan's red
        {"jo", 0.9, 0.85, 0x00, 0x7a, 0x3d},   // Jordan's green
        {"pt", 0.12, 0.15, 0x04, 0x6a, 0x38},  // Portugal's green
        {"pt", 0.85, 0.15, 0xda, 0x29, 0x1c},  // Portugal's red
        {"tz", 0.08, 0.1, 0x43, 0xb0, 0x2a},   // Tanzania's green
        {"be", 0.5, 0.5, 0xfd, 0xda, 0x24},    // Belgium's yellow
        {"jm", 0.5, 0.06, 0x00, 0x9b, 0x3a},   // Jamaica's green
        {"sn", 0.85, 0.2, 0xe3, 0x1b, 0x23},   // Senegal's red
        {"al", 0.1, 0.1, 0xe4, 0x1e, 0x20},    // Albania's red
        {"kg", 0.1, 0.1, 0xe8, 0x11, 0x2d},    // Kyrgyzstan's red
        {"ua", 0.5, 0.85, 0xff, 0xd7, 0x00},   // Ukraine's yellow
        {"de", 0.5, 0.5, 0xdd, 0x00, 0x00},    // Germany's red
    };
    for (const Case& c : cases) {
        const int row = flag_row(c.code);
        ASSERT_GT(row, 0) << c.code << " is not in flags.tsv";
        for (int scale : {1, 2}) {
            const auto flag = load_png(kPictures / file_of("FlagsloadMov", row, scale));
            ASSERT_TRUE(flag.has_value()) << c.code;
            const auto p = flag_pixel(*flag, c.fx, c.fy);
            EXPECT_TRUE(std::abs(p.r - c.r) <= 6 && std::abs(p.g - c.g) <= 6 &&
                        std::abs(p.b - c.b) <= 6)
                << c.code << " at (" << c.fx << ", " << c.fy << ") " << scale << "x shows " << p.r
                << "," << p.g << "," << p.b;
        }
    }
}

// The pure web primaries that flag drawings fall back on when they follow no specification:
// the full-strength primaries and secondaries, and the greens and blue of the web palette
// (#009900, #009a00, #00cc00, #00cd00, #0000cd). No flag paints a visible part in one; the
// only pixels allowed are a few in an emblem's detail (Nicaragua's rainbow).
bool pure_primary(const Image::Pixel& p) {
    const int level = std::max({p.r, p.g, p.b});
    for (int c : {p.r, p.g, p.b})
        if (c != 0 && c != level)
            return false;
    const bool all = p.r == level && p.g == level && p.b == level;  // black or white
    if (all)
        return false;
    if (level == 0xff)
        return true;
    const bool green = p.r == 0 && p.b == 0;
    const bool blue = p.r == 0 && p.g == 0;
    return (green && (level == 0x99 || level == 0x9a || level == 0xcc || level == 0xcd)) ||
           (blue && level == 0xcd);
}

TEST(Flags, NoPureWebPrimaryThatNoSpecificationGives) {
    const int flags = data_rows("flags.tsv");
    for (int row = 1; row <= flags; ++row) {
        const auto flag = load_png(kPictures / file_of("FlagsloadMov", row, 2));
        ASSERT_TRUE(flag.has_value()) << row;
        long opaque = 0, primary = 0;
        for (int y = 0; y < flag->height; ++y)
            for (int x = 0; x < flag->width; ++x) {
                const auto p = flag->at(x, y);
                if (p.a < 250)
                    continue;
                ++opaque;
                primary += pure_primary(p) ? 1 : 0;
            }
        ASSERT_GT(opaque, 0) << row;
        // Nicaragua's rainbow in its coat of arms takes a few hundredths of a percent.
        EXPECT_LE(static_cast<double>(primary) / static_cast<double>(opaque), 0.002)
            << "flag " << row << " paints " << primary << " of " << opaque
            << " pixels in a pure web primary";
    }
}

// Nepal's flag is two pennants, not a rectangle: beside the upper pennant its box shows the
// card, with no edge drawn around it; every other flag fills all four corners of its box.
TEST(Flags, OnlyNepalLeavesACornerEmptyAndNoBoxIsDrawnAroundIt) {
    const int nepal = flag_row("np");
    ASSERT_GT(nepal, 0);
    const int flags = data_rows("flags.tsv");
    for (int row = 1; row <= flags; ++row) {
        const auto flag = load_png(kPictures / file_of("FlagsloadMov", row));
        ASSERT_TRUE(flag.has_value()) << row;
        const Box box = opaque_box(*flag);
        const int right = box.x + box.w - 1;
        const int bottom = box.y + box.h - 1;
        if (row == nepal) {
            // The top-right corner and the whole right edge above the lower pennant.
            for (int y = box.y; y < box.y + box.h / 3; ++y)
                EXPECT_LT(flag->at(right, y).a, 250)
                    << "Nepal's flag draws at (" << right << ", " << y << ")";
            continue;
        }
        for (const auto& [x, y] : {std::pair{box.x, box.y}, std::pair{right, box.y},
                                   std::pair{box.x, bottom}, std::pair{right, bottom}}) {
            EXPECT_GE(flag->at(x, y).a, 250)
                << "flag " << row << " corner (" << x << ", " << y << ")";
        }
    }
}

// ---- alliance emblems --------------------------------------------------------------------

std::string upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The names badge k stands for, as the manifest lists them (its drawn text first).
std::vector<std::string> badge_names(int k) {
    std::vector<std::string> names;
    const json& all = manifest()["sets"]["emblemsx"]["names"];
    if (all.is_array() && k >= 1 && static_cast<size_t>(k) <= all.size())
        for (const json& n : all[static_cast<size_t>(k - 1)])
            names.push_back(n.get<std::string>());
    return names;
}

// Every alliance question, member and non-member, over many seeds: the badge shown names
// the group the question asks about (a G7 question under a badge reading G8 fails), and no
// badge names a group another badge stands for or one often taken for ours.
TEST(Emblems, EveryAllianceQuestionShowsTheBadgeOfTheGroupItNames) {
    const int badges = manifest()["sets"]["emblemsx"]["to"].get<int>();
    ASSERT_EQ(badges, 8);
    EXPECT_TRUE(badge_names(1).empty()) << "picture 1 is the blank badge";
    std::set<int> seen;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        globequiz::testing::LoadedGame game(seed);
        ASSERT_EQ(game.startup_error(), "");
        for (int type : {13, 14}) {
            game.ask(type);
            const int k = game.view().picture(globequiz::piece::emblemsx);
            const std::string question = upper(game.part<globequiz::QuestionState>().questiontext);
            const auto names = badge_names(k);
            ASSERT_FALSE(names.empty()) << "badge " << k << " has no names";
            seen.insert(k);
            EXPECT_TRUE(std::any_of(
                names.begin(), names.end(),
                [&](const std::string& n) { return question.find(upper(n)) != std::string::npos; }))
                << "badge " << k << " (" << names[0]
                << ") under: " << game.part<globequiz::QuestionState>().questiontext;
        }
    }
    EXPECT_EQ(seen.size(), 7u) << "not every alliance was asked";
    const std::vector<std::string> confused{"G8", "G20", "GROUP OF EIGHT", "BRICS"};
    for (int k = 2; k <= badges; ++k) {
        const std::string text = upper(badge_names(k).at(0));
        for (int other = 2; other <= badges; ++other)
            if (other != k)
                for (const auto& n : badge_names(other))
                    EXPECT_EQ(text.find(upper(n)), std::string::npos)
                        << "badge " << k << " reads " << text << ", the name of badge " << other;
        for (const auto& n : confused)
            EXPECT_EQ(text.find(n), std::string::npos) << "badge " << k << " reads " << text;
    }
}

// ---- country outlines --------------------------------------------------------------------

// The largest hole inside a drawn shape, in pixels: the largest group of pixels that are not
// land (joined edge to edge) that no such path from the picture's edge reaches.
int largest_enclosed_hole(const Image& image) {
    const int w = image.width, h = image.height;
    // Land is the outline's green; the card it lies on (and a lake cut out of the land,
    // where the card shows through) is not.
    const auto clear = [&](int at) {
        const auto p = image.at(at % w, at / w);
        return p.a < 128 || !(p.g > p.r + 20 && p.g > p.b + 20);
    };
    // 0 unvisited, 1 reached from the edge, 2 counted in a hole
    std::vector<char> mark(static_cast<size_t>(w) * h, 0);
    const auto flood = [&](std::vector<int> stack, char as) {
        int n = 0;
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            if (mark[at] || !clear(at))
                continue;
            mark[at] = as;
            ++n;
            const int x = at % w, y = at / w;
            if (x > 0)
                stack.push_back(at - 1);
            if (x < w - 1)
                stack.push_back(at + 1);
            if (y > 0)
                stack.push_back(at - w);
            if (y < h - 1)
                stack.push_back(at + w);
        }
        return n;
    };
    std::vector<int> edge;
    for (int x = 0; x < w; ++x) {
        edge.push_back(x);
        edge.push_back((h - 1) * w + x);
    }
    for (int y = 0; y < h; ++y) {
        edge.push_back(y * w);
        edge.push_back(y * w + w - 1);
    }
    flood(edge, 1);
    int largest = 0;
    for (int at = 0; at < w * h; ++at)
        if (!mark[at] && clear(at))
            largest = std::max(largest, flood({at}, 2));
    return largest;
}

// Natural Earth's countries cover their lakes; the outlines cut them out, so the
// Netherlands shows the IJsselmeer open and Hungary Lake Balaton, while a country with no
// lake large enough to see keeps at most the few pixels of a narrow strait between islands.
TEST(Outlines, LakesAreCutOutOfTheCountries) {
    struct Case {
        const char* code;
        int min_hole, max_hole;  // largest enclosed hole, in pixels of a 200 x 200 outline
    };
    const Case cases[] = {
        {"nl", 400, 2000},  // the IJsselmeer with the Markermeer
        {"hu", 30, 200},    // Balaton
        {"se", 40, 400},    // Vänern
        {"fi", 25, 400},    // Saimaa
        {"au", 0, 10},      // no permanent lake large enough
        {"cu", 0, 10},
        {"ie", 0, 12},  // Lough Neagh lies in the United Kingdom; Lough Swilly closes
    };
    for (const Case& c : cases) {
        const int row = row_of_code("shapes.tsv", c.code);
        ASSERT_GT(row, 0) << c.code << " is not in shapes.tsv";
        const auto outline = load_png(kPictures / file_of("Shapes", row));
        ASSERT_TRUE(outline.has_value()) << c.code;
        // The bounds scale with the picture's area.
        const double area = outline->width * outline->height / (200.0 * 200.0);
        const int hole = largest_enclosed_hole(*outline);
        EXPECT_GE(hole, c.min_hole * area) << c.code;
        EXPECT_LE(hole, c.max_hole * area) << c.code;
    }
}

// ---- landmarks -------------------------------------------------------------------------

std::vector<std::string> split_tabs(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        cells.push_back(line.substr(start, tab - start));
    cells.push_back(line.substr(start));
    return cells;
}

// The landmarks have one look: every picture is our own drawing. So each row of the picture
// table says `drawing` and names no photograph (file, author, licence, source, crop or
// size), the table follows the landmark table row by row, the manifest lists every row
// as drawn (the questions call them pictures, not photographs), and each drawing is
// rendered at twice the card size for the @2x file rather than enlarged from the 1x one.
TEST(Landmarks, EveryPictureIsOurDrawingAtBothSizesAndTheManifestSaysSo) {
    std::ifstream in(kContent / "landmark_photos.tsv");
    std::ifstream names(kContent / "landmarks.tsv");
    std::string line;
    std::getline(in, line);
    const auto header = split_tabs(line);
    ASSERT_FALSE(header.empty());
    EXPECT_EQ(header[0], "landmarkname");
    const auto picture = std::find(header.begin(), header.end(), "picture");
    ASSERT_NE(picture, header.end()) << "landmark_photos.tsv has no column picture";
    std::getline(names, line);  // header
    const json& set = manifest()["sets"]["LandmarksloadMov"];
    const int card_w = set["size"][0].get<int>(), card_h = set["size"][1].get<int>();
    std::vector<int> rows;
    int row = 0;
    while (std::getline(in, line)) {
        ++row;
        auto cells = split_tabs(line);
        cells.resize(header.size());
        std::string landmark;
        ASSERT_TRUE(static_cast<bool>(std::getline(names, landmark))) << "row " << row;
        EXPECT_EQ(cells[0], split_tabs(landmark)[0]) << "row " << row;
        rows.push_back(row);
        for (std::size_t c = 1; c < header.size(); ++c) {
            if (header[c] == "picture")
                EXPECT_EQ(cells[c], "drawing") << "row " << row << " " << cells[0];
            else
                EXPECT_TRUE(cells[c].empty()) << cells[0] << " names a photograph in column "
                                              << header[c] << ": " << cells[c];
        }
        const std::string file = file_of("LandmarksloadMov", row);
        const auto one = load_png(kPictures / file);
        const auto two = load_png(kPictures / file_of("LandmarksloadMov", row, 2));
        ASSERT_TRUE(one.has_value() && two.has_value()) << cells[0] << ": " << file;
        EXPECT_EQ(one->width, card_w) << file;
        EXPECT_EQ(one->height, card_h) << file;
        EXPECT_EQ(two->width, 2 * card_w) << file;
        EXPECT_EQ(two->height, 2 * card_h) << file;
    }
    EXPECT_FALSE(static_cast<bool>(std::getline(names, line))) << "landmarks.tsv has more rows";
    EXPECT_EQ(row, data_rows("landmarks.tsv"));
    EXPECT_EQ(set["drawings"].get<std::vector<int>>(), rows);
}

// ---- app icon ---------------------------------------------------------------------------

// Stores and home screens cut their own rounded shape from a full square, so every icon file
// is opaque to its corners; a maskable icon keeps its drawing inside the central circle of
// radius 0.4 x side, so outside it every row shows only the tile (a vertical gradient: one
// colour per row, give or take the colour reduction's dithering).
TEST(AppIcon, EverySizeIsAnOpaqueSquareAndMaskableOnesKeepToTheSafeCircle) {
    const json& icons = manifest()["icons"];
    ASSERT_TRUE(icons.is_object()) << "the manifest lists no icons";
    EXPECT_EQ(icons["store"].get<std::string>(), icons["sizes"]["1024"].get<std::string>());
    for (const char* size : {"48", "64", "128", "192", "256", "512", "1024"})
        EXPECT_TRUE(icons["sizes"].contains(size)) << "no " << size << " icon";
    for (const char* size : {"192", "512"})
        EXPECT_TRUE(icons["maskable"].contains(size)) << "no maskable " << size << " icon";
    for (const char* group : {"sizes", "maskable"}) {
        for (const auto& [size_text, file] : icons[group].items()) {
            const int size = std::stoi(size_text);
            const auto icon = load_png(kPictures / file.get<std::string>());
            ASSERT_TRUE(icon.has_value()) << file;
            ASSERT_EQ(icon->width, size) << file;
            ASSERT_EQ(icon->height, size) << file;
            EXPECT_EQ(icon->pixels_above(254), size * size) << file << " has transparent pixels";
            if (std::string(group) != "maskable")
                continue;
            int outside_drawing = 0;
            const double centre = size / 2.0;
            for (int y = 0; y < size; ++y) {
                const auto tile = icon->at(0, y);
                for (int x = 0; x < size; ++x) {
                    const double dx = x + 0.5 - centre;
                    const double dy = y + 0.5 - centre;
                    if (dx * dx + dy * dy <= 0.4 * 0.4 * size * size)
                        continue;
                    const auto p = icon->at(x, y);
                    const bool is_tile = std::abs(p.r - tile.r) <= 12 &&
                                         std::abs(p.g - tile.g) <= 12 &&
                                         std::abs(p.b - tile.b) <= 12;
                    outside_drawing += is_tile ? 0 : 1;
                }
            }
            EXPECT_EQ(outside_drawing, 0) << file << " draws " << outside_drawing
                                          << " pixels outside the maskable safe circle";
        }
    }
}

// On a home screen the icon is small: a globe and bubble that fill less than half of the
// tile read as a small ball on a blue square. The tile is one top-to-bottom gradient that
// the drawing never reaches at the left edge, so a pixel belongs to the drawing when it is
// far from the tile's colour at the left end of its row.
TEST(AppIcon, TheDrawingFillsAtLeastHalfTheTileAtEverySmallSize) {
    const json& sizes = manifest()["icons"]["sizes"];
    for (const char* size_text : {"48", "64", "128", "192"}) {
        ASSERT_TRUE(sizes.contains(size_text)) << "no " << size_text << " icon";
        const auto file = sizes[size_text].get<std::string>();
        const auto icon = load_png(kPictures / file);
        ASSERT_TRUE(icon.has_value()) << file;
        int drawn = 0;
        for (int y = 0; y < icon->height; ++y) {
            const auto tile = icon->at(0, y);
            for (int x = 0; x < icon->width; ++x) {
                const auto p = icon->at(x, y);
                const int off = std::max(
                    {std::abs(p.r - tile.r), std::abs(p.g - tile.g), std::abs(p.b - tile.b)});
                drawn += off > 24 ? 1 : 0;
            }
        }
        const double share = static_cast<double>(drawn) / (icon->width * icon->height);
        EXPECT_GE(share, 0.45) << file << ": the globe and bubble cover only " << share
                               << " of the tile";
    }
}

// ---- credits ----------------------------------------------------------------------------

// The About screen's text credits every source whose licence asks for a credit, and says
// that the landmark pictures are our drawings. As no landmark shows a photograph (the
// Landmarks test above holds every row to a drawing), it credits no photograph author
// either: a credit line left over from an old photograph would wrongly tell the player
// that one is shown.
TEST(Credits, TheAboutTextNamesEveryCreditedSourceAndNoPhotograph) {
    std::ifstream in(fs::path(GLOBEQUIZ_ASSETS_DIR) / "about.txt");
    ASSERT_TRUE(in.good());
    const std::string about((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const char* source :
         {"world-countries", "ODbL", "GeoNames", "CC BY 4.0", "country-flags", "flag-icons", "MIT",
          "Natural Earth", "Noto Sans", "Open Font License"}) {
        EXPECT_NE(about.find(source), std::string::npos) << source;
    }
    const std::string drawn = "all " + std::to_string(data_rows("landmarks.tsv")) +
                              " landmark pictures are drawings made for Globe Quiz";
    EXPECT_NE(about.find(drawn), std::string::npos) << "the About text does not say: " << drawn;
    for (const char* stale : {"photograph", "CC0", "CC BY-SA", "GCompris"})
        EXPECT_EQ(about.find(stale), std::string::npos)
            << "the About text still credits: " << stale;
}

}  // namespace

namespace globequiz {
namespace {

// Every shipped picture cut short at sixteen points, each cut decoded as the window decodes
// it: each ends in an error that names the file. A run that does not end within 2 s (a
// decoder looping on the cut) fails the sweep where it stands.
TEST(PictureTruncation, EveryShippedPictureCutShortAnywhereEndsInAClearError) {
    std::vector<fs::path> pictures;
    for (const auto& entry : fs::recursive_directory_iterator(kPictures)) {
        if (entry.path().extension() == ".png" &&
            entry.path().string().find("contact-sheets") == std::string::npos)
            pictures.push_back(entry.path());
    }
    std::sort(pictures.begin(), pictures.end());
    ASSERT_GT(pictures.size(), 500u);
    int runs = 0;
    for (const fs::path& file : pictures) {
        const std::optional<std::string> whole = read_regular_file(file, kMostPngBytes).bytes;
        ASSERT_TRUE(whole) << file;
        std::string why;
        ASSERT_TRUE(check_png(*whole, why)) << file << ": " << why;
        constexpr int kCuts = 16;
        for (int cut = 0; cut < kCuts; ++cut) {
            // From the bare signature to one byte short of the whole file.
            const std::size_t length = 8 + (whole->size() - 9) * cut / (kCuts - 1);
            const std::string bytes = whole->substr(0, length);
            auto run = std::async(std::launch::async, [&] {
                std::string error;
                const bool decoded = decode_png(bytes, file.string(), &error).has_value();
                std::string checked;
                const bool passed = check_png(bytes, checked).has_value();
                return std::make_tuple(decoded, passed, error, checked);
            });
            if (run.wait_for(std::chrono::seconds(2)) != std::future_status::ready) {
                ADD_FAILURE() << file << " cut to " << length << " bytes: no end within 2 s";
                std::abort();  // the stuck run cannot be stopped
            }
            const auto [decoded, passed, error, checked] = run.get();
            ++runs;
            EXPECT_FALSE(decoded) << file << " cut to " << length;
            EXPECT_FALSE(passed) << file << " cut to " << length;
            EXPECT_EQ(error.rfind(file.string() + ": is cut short", 0), 0u)
                << file << " cut to " << length << ": " << error;
        }
    }
    std::cout << runs << " cuts of " << pictures.size() << " pictures, each an error\n";
}

}  // namespace
}  // namespace globequiz
