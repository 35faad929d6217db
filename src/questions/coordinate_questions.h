#pragma once

#include <string_view>

namespace globequiz::questions {

// Where a city's coordinates fall on the world map behind the coordinate questions, in
// layout units, by the map's projection (kMapProjection, from the layout file: the equator
// at y = 228, the prime meridian at x = 240, 0.81 units per degree of latitude and 0.83 per
// degree of longitude, y growing southward and x eastward). Only the whole degrees count;
// minutes are ignored.
struct MapPosition {
    int x = 0;                 // `longitude`
    int y = 0;                 // `latitude`
    int scaled_longitude = 0;  // `ixx`: the longitude's scaled degrees before the hemisphere
};

MapPosition map_position(std::string_view latitude_text, std::string_view longitude_text);

// The scaled degrees of a longitude text, hemisphere ignored.
int scaled_longitude(std::string_view longitude_text);

}  // namespace globequiz::questions
