#pragma once

#include <string_view>

namespace globequiz::questions {

// Where a city's coordinates fall on the world map behind the coordinate questions, in
// layout units, by the map's projection (kMapProjection, from the layout file's world_map:
// the equator's height, the prime meridian's across-position and the units per degree, y
// growing southward and x eastward). Only the whole degrees count; minutes are ignored.
struct MapPosition {
    int x = 0;                  // `longitude`
    int y = 0;                  // `latitude`
    int longitude_degrees = 0;  // the longitude's whole degrees, hemisphere ignored
};

MapPosition map_position(std::string_view latitude_text, std::string_view longitude_text);

// The whole degrees of a longitude text, hemisphere ignored.
int longitude_degrees(std::string_view longitude_text);

}  // namespace globequiz::questions
