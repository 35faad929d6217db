#pragma once

#include <array>
#include <span>
#include <string_view>

#include "names/piece_names.h"
#include "questions/generators.h"

namespace globequiz {

class Core;
class View;

// Everything the game knows about a question type in one place: the tally it counts
// under, the subject group that can switch it off, the picture pieces shown with it and
// its generator.
struct QuestionType {
    // Statistics category (questiontypex): 1 flags, 2 currencies, 3 people, 4 landmarks,
    // 5 cities, 6 coordinates, 7 nations, 8 alliances, 9 sports, 10 studies; 0 (general
    // knowledge) counts in no tally.
    int category = 0;
    // The subject group of the categories screen that switches the type off (toggled1 to
    // toggled6); 0 for a type that is always allowed.
    int subject_group = 0;
    // The picture pieces on show while a question of the type is asked; the generator
    // selects their pictures (or, for the map, moves its marks).
    std::span<const std::string_view> pictures;
    void (*generator)(Core&) = nullptr;
};

namespace question_pictures_detail {
inline constexpr std::string_view kFlagPictures[] = {piece::FlagsloadMov};
inline constexpr std::string_view kLandmarkPictures[] = {piece::LandmarksloadMov};
inline constexpr std::string_view kMapPictures[] = {piece::worldmap, piece::mapdotx,
                                                    piece::latitudelinex, piece::longitudeliney};
inline constexpr std::string_view kShapePictures[] = {piece::Shapes};
// The World Cup kinds hide it again: it belongs to the Olympic rows only.
inline constexpr std::string_view kOlympicPictures[] = {piece::Olympics};
inline constexpr std::string_view kEmblemPictures[] = {piece::emblemsx};

inline constexpr std::array kAllPictures{
    piece::FlagsloadMov, piece::LandmarksloadMov, piece::worldmap,
    piece::mapdotx,      piece::latitudelinex,    piece::longitudeliney,
    piece::Shapes,       piece::Olympics,         piece::emblemsx};
}  // namespace question_pictures_detail

// Every question type, once: a new type is a row here and its generator (declared in
// questions/generators.h). Entry t is type t; entry 0 is no type. A type's generator runs
// at position pos::question(t).
inline constexpr auto kQuestionTypeTable = std::to_array<QuestionType>({
    {},
    {1, 0, question_pictures_detail::kFlagPictures, questions::flag_nation_question},
    {1, 0, question_pictures_detail::kFlagPictures, questions::flag_country_question},
    {4, 0, question_pictures_detail::kLandmarkPictures, questions::landmark_question},
    {3, 0, {}, questions::person_question},
    {5, 0, {}, questions::capital_question},
    {2, 1, {}, questions::currency_question},
    {6, 6, question_pictures_detail::kMapPictures, questions::coordinate_question},
    {7, 3, question_pictures_detail::kShapePictures, questions::shape_question},
    {7, 0, {}, questions::continent_question},
    {7, 0, {}, questions::border_question},
    {9, 2, question_pictures_detail::kOlympicPictures, questions::sports_question},
    {10, 5, {}, questions::study_question},
    {8, 4, question_pictures_detail::kEmblemPictures, questions::member_question},
    {8, 4, question_pictures_detail::kEmblemPictures, questions::non_member_question},
    {0, 0, {}, questions::general_knowledge_question},
});
inline constexpr int kQuestionTypes = static_cast<int>(kQuestionTypeTable.size()) - 1;

// Type 1 to kQuestionTypes.
const QuestionType& question_type(int type);

// Every picture piece that some question type shows.
std::span<const std::string_view> question_pictures();

// Shows the picture pieces of `type` and hides every other question picture, so a host draws
// what is visible without knowing the type. Type 0 hides them all (no question yet).
void show_pictures_of(View& view, int type);

}  // namespace globequiz
