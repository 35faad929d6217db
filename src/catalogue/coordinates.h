#pragma once

#include <optional>
#include <string>
#include <string_view>

// The coordinate texts of the city table, as stored and shown: "48°51′N", "2°21′E".
namespace globequiz {

struct CoordinateText {
    int degrees = 0;
    int minutes = 0;
    // 'N' or 'S' for a latitude; 'E' or 'W' for a longitude. The prime meridian's "E/W"
    // gives 'W': the map counts it as west, and at 0 degrees the side makes no difference.
    char hemisphere = 0;
};

// Reads a coordinate text: degrees (digits, no leading zero; up to two for a latitude,
// three for a longitude), the degree sign "°" or "º", one or two digits of minutes, the
// prime "′" or an apostrophe, then the hemisphere: N or S; E, W or "E/W". Returns nothing
// for any other text. Ranges are not checked here (see the problem functions below).
std::optional<CoordinateText> read_latitude(std::string_view text);
std::optional<CoordinateText> read_longitude(std::string_view text);

// What makes a text unusable as a latitude (0 to 90 degrees) or longitude (0 to 180
// degrees, "E/W" only at 0 degrees), minutes 0 to 59; nothing when it is fine. The message
// quotes the text, e.g. `latitude "91°00′N" is out of range`.
std::optional<std::string> latitude_problem(std::string_view text);
std::optional<std::string> longitude_problem(std::string_view text);

// The coordinate questions keep their wrong cities well away in longitude from the right
// one, so that the map's dot tells them apart; the loader checks that every widely known
// city leaves three such cities. The rule has its own fixed measure of a longitude, whatever
// scale the map is drawn at: its whole degrees times 0.83 with the fraction cut off
// (floor(degrees x 83 / 100), hemisphere ignored). Two longitudes are far enough apart when
// their measures differ by kLongitudeMargin or more.
inline constexpr int kLongitudeMargin = 8;

constexpr int longitude_measure(int degrees) {
    return degrees * 83 / 100;
}

// Whether two longitudes, in whole degrees with the hemisphere ignored, lie far enough
// apart for the coordinate questions: 30°E and 30°W are as close as 30°E and 30°E.
constexpr bool far_apart_in_longitude(int degrees, int other_degrees) {
    const int a = longitude_measure(degrees);
    const int b = longitude_measure(other_degrees);
    return (a > b ? a - b : b - a) >= kLongitudeMargin;
}

}  // namespace globequiz
