#include "questions/question_types.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "names/piece_names.h"
#include "questions/generators.h"
#include "shell/view.h"

namespace globequiz {

namespace {

constexpr std::string_view kFlagPictures[] = {piece::FlagsloadMov};
constexpr std::string_view kLandmarkPictures[] = {piece::LandmarksloadMov};
constexpr std::string_view kMapPictures[] = {piece::worldmap, piece::mapdotx, piece::latitudelinex,
                                             piece::longitudeliney};
constexpr std::string_view kShapePictures[] = {piece::Shapes};
// The World Cup kinds hide it again: it belongs to the Olympic rows only.
constexpr std::string_view kOlympicPictures[] = {piece::Olympics};
constexpr std::string_view kEmblemPictures[] = {piece::emblemsx};

constexpr std::array<std::string_view, 9> kAllPictures{
    piece::FlagsloadMov, piece::LandmarksloadMov, piece::worldmap,
    piece::mapdotx,      piece::latitudelinex,    piece::longitudeliney,
    piece::Shapes,       piece::Olympics,         piece::emblemsx};

using namespace questions;

// Entry t is type t; entry 0 is no type.
constexpr std::array<QuestionType, kQuestionTypes + 1> kTypes{{
    {},
    {1, 0, kFlagPictures, flag_nation_question},
    {1, 0, kFlagPictures, flag_country_question},
    {4, 0, kLandmarkPictures, landmark_question},
    {3, 0, {}, person_question},
    {5, 0, {}, capital_question},
    {2, 1, {}, currency_question},
    {6, 6, kMapPictures, coordinate_question},
    {7, 3, kShapePictures, shape_question},
    {7, 0, {}, continent_question},
    {7, 0, {}, border_question},
    {9, 2, kOlympicPictures, sports_question},
    {10, 5, {}, study_question},
    {8, 4, kEmblemPictures, member_question},
    {8, 4, kEmblemPictures, non_member_question},
    {0, 0, {}, general_knowledge_question},
}};

}  // namespace

const QuestionType& question_type(int type) {
    assert(type >= 1 && type <= kQuestionTypes && "question types run from 1 to 15");
    return kTypes[static_cast<std::size_t>(type)];
}

std::span<const std::string_view> question_pictures() {
    return kAllPictures;
}

void show_pictures_of(View& view, int type) {
    const std::span<const std::string_view> shown =
        type == 0 ? std::span<const std::string_view>{} : question_type(type).pictures;
    for (std::string_view piece : kAllPictures) {
        if (std::find(shown.begin(), shown.end(), piece) != shown.end()) {
            view.show(piece);
        } else {
            view.hide(piece);
        }
    }
}

}  // namespace globequiz
