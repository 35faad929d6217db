// Type 7: the coordinates of a widely known city, marked on the world map; which of four
// widely known cities lies there. The wrong cities lie in other countries and well away in
// longitude, so the dot tells them apart.
#include "questions/coordinate_questions.h"

#include <array>
#include <cstdlib>
#include <string>

#include "catalogue/coordinates.h"
#include "catalogue/leading_number.h"
#include "questions/assembly.h"
#include "questions/generators.h"
#include "shell/core.h"

namespace globequiz::questions {

void coordinate_question(Core& e) {
    AppState& s = e.state();
    const auto marked = [&s](int r) { return s.coordcitiesx[r] == "x"; };
    // Only the widely known cities are asked about. The count takes only those, so the list
    // is renewed before they run out, and the draw never ends on an obscure city among three
    // famous ones.
    const int row = asked_draw(e, {.list = s.citieslatitudeasked,
                                   .total = s.coordtotal,
                                   .threshold = 50,
                                   .eligible = marked,
                                   .count_eligible_only = true});
    const std::string& lat = s.coordlatitudes[row];
    const std::string& lon = s.coordlongitudes[row];
    if (choose_wording(e, 2) == 1) {
        s.questiontext = "Which of these widely known cities has a latitude of " + lat +
                         " and a longitude of " + lon + "?";
    } else {
        s.questiontext =
            "Which widely known city can be found at latitude " + lat + ", longitude " + lon + "?";
    }
    const int slot = slot_choice(e, s.coordcities[row]);
    s.answersx[slot] = s.coordcountries[row];

    const MapPosition spot = map_position(lat, lon);
    View& v = e.view();
    v.move_to("latitudelinex", v.get("latitudelinex").x, spot.y);
    v.move_to("longitudeliney", spot.x, v.get("longitudeliney").y);
    v.move_to("mapdotx", spot.x, spot.y);

    for (int wrong = 1; wrong <= 4; ++wrong) {
        if (wrong == s.answer)
            continue;
        DrawBound bound(e, "the draw of a wrong city");
        for (;;) {
            const int c = e.randRange(1, s.coordtotal);
            const bool too_close = std::abs(scaled_longitude(s.coordlongitudes[c]) -
                                            spot.scaled_longitude) < kLongitudeMargin;
            bool same_country = false;
            for (int k = 1; k <= 4; ++k)
                same_country = same_country || s.answersx[k] == s.coordcountries[c];
            if ((too_close || !marked(c) || on_a_button(e, s.coordcities[c]) || same_country) &&
                !bound.exhausted())
                continue;
            s.answers[wrong] = s.coordcities[c];
            s.answersx[wrong] = s.coordcountries[c];
            break;
        }
    }
    question_start(e);
}

int scaled_longitude(std::string_view longitude_text) {
    return scaled_longitude_degrees(leading_number(longitude_text).value_or(0));
}

MapPosition map_position(std::string_view latitude_text, std::string_view longitude_text) {
    MapPosition p;
    const MapProjection& map = kMapProjection;
    const int lat = map.scaled_latitude(leading_number(latitude_text).value_or(0));
    p.scaled_longitude = scaled_longitude(longitude_text);
    p.y = last_character(latitude_text) == 'S' ? map.equator_y + lat : map.equator_y - lat;
    // Anything but an east letter counts as west, so the prime meridian's "E/W" is west.
    p.x = last_character(longitude_text) == 'E' ? map.prime_meridian_x + p.scaled_longitude
                                                : map.prime_meridian_x - p.scaled_longitude;
    return p;
}

}  // namespace globequiz::questions
