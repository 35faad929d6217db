// Type 7: the coordinates of a widely known city, marked on the world map; which of four
// widely known cities lies there. The wrong cities lie in other countries and well away in
// longitude, so the dot tells them apart.
#include "questions/coordinate_questions.h"

#include <array>
#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/coordinates.h"
#include "catalogue/leading_number.h"
#include "catalogue/world_map.h"
#include "names/piece_names.h"
#include "questions/asked_lists.h"
#include "questions/assembly.h"
#include "questions/generators.h"
#include "questions/question_state.h"
#include "shell/core.h"

namespace globequiz::questions {

void coordinate_question(Core& e) {
    QuestionState& question = e.part<QuestionState>();
    AskedLists& lists = e.part<AskedLists>();
    const Catalogue& tables = e.catalogue();
    const auto marked = [&](int r) { return tables.coordcitiesx[r] == "x"; };
    // Only the widely known cities are asked about. The count takes only those, so the list
    // is renewed before they run out, and the draw never ends on an obscure city among three
    // famous ones.
    const int row = asked_draw(e, {.list = lists.citieslatitudeasked,
                                   .total = tables.coordtotal,
                                   .threshold = 50,
                                   .eligible = marked,
                                   .count_eligible_only = true});
    const std::string& lat = tables.coordlatitudes[row];
    const std::string& lon = tables.coordlongitudes[row];
    if (choose_wording(e, 2) == 1) {
        question.questiontext = "Which of these widely known cities has a latitude of " + lat +
                                " and a longitude of " + lon + "?";
    } else {
        question.questiontext =
            "Which widely known city can be found at latitude " + lat + ", longitude " + lon + "?";
    }
    const int slot = slot_choice(e, tables.coordcities[row]);
    question.answersx[slot] = tables.coordcountries[row];

    const MapPosition spot = map_position(lat, lon);
    View& v = e.view();
    v.move_to(piece::latitudelinex, v.get(piece::latitudelinex).x, spot.y);
    v.move_to(piece::longitudeliney, spot.x, v.get(piece::longitudeliney).y);
    v.move_to(piece::mapdotx, spot.x, spot.y);

    for (int wrong = 1; wrong <= 4; ++wrong) {
        if (wrong == question.answer)
            continue;
        DrawBound bound(e, "the draw of a wrong city");
        for (;;) {
            const int c = e.randRange(1, tables.coordtotal);
            const bool too_close = !far_apart_in_longitude(
                longitude_degrees(tables.coordlongitudes[c]), spot.longitude_degrees);
            bool same_country = false;
            for (int k = 1; k <= 4; ++k)
                same_country = same_country || question.answersx[k] == tables.coordcountries[c];
            if ((too_close || !marked(c) || on_a_button(e, tables.coordcities[c]) ||
                 same_country) &&
                !bound.exhausted())
                continue;
            question.answers[wrong] = tables.coordcities[c];
            question.answersx[wrong] = tables.coordcountries[c];
            break;
        }
    }
    question_start(e);
}

int longitude_degrees(std::string_view longitude_text) {
    return leading_number(longitude_text).value_or(0);
}

MapPosition map_position(std::string_view latitude_text, std::string_view longitude_text) {
    MapPosition p;
    const MapProjection& map = kMapProjection;
    const int lat = map.scaled_latitude(leading_number(latitude_text).value_or(0));
    p.longitude_degrees = longitude_degrees(longitude_text);
    const int lon = map.scaled_longitude(p.longitude_degrees);
    p.y = last_character(latitude_text) == 'S' ? map.equator_y + lat : map.equator_y - lat;
    // Anything but an east letter counts as west, so the prime meridian's "E/W" is west.
    p.x = last_character(longitude_text) == 'E' ? map.prime_meridian_x + lon
                                                : map.prime_meridian_x - lon;
    return p;
}

}  // namespace globequiz::questions
