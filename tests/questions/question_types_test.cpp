// The question type table as the game plays it: the pictures a question shows, the tally
// and the subject group of each type.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "play/play_state.h"
#include "questions/question_state.h"
#include "questions/question_types.h"
#include "support/loaded_game.h"

namespace globequiz {
namespace {

using testing::LoadedGame;

// The picture pieces on show, in the order the table lists every question picture.
std::string visible_pictures(const View& v) {
    std::string shown;
    for (std::string_view piece : question_pictures()) {
        if (v.visible(piece))
            shown += (shown.empty() ? "" : " ") + std::string(piece);
    }
    return shown;
}

TEST(QuestionTypes, AQuestionShowsThePicturesOfItsTypeAndHidesEveryOther) {
    LoadedGame game(11);
    ASSERT_EQ(game.startup_error(), "");
    EXPECT_EQ(visible_pictures(game.view()), "") << "before any question";
    const std::string map = "worldmap mapdotx latitudelinex longitudeliney";
    const std::string expected[16] = {"",
                                      "FlagsloadMov",
                                      "FlagsloadMov",
                                      "LandmarksloadMov",
                                      "",
                                      "",
                                      "",
                                      map,
                                      "Shapes",
                                      "",
                                      "",
                                      "Olympics",
                                      "",
                                      "emblemsx",
                                      "emblemsx",
                                      ""};
    // Each type after each other type, so that a picture left over from the question before
    // would show.
    for (int before = 1; before <= kQuestionTypes; ++before) {
        for (int type = 1; type <= kQuestionTypes; ++type) {
            game.ask(before);
            game.ask(type);
            std::string want = expected[type];
            // The World Cup kinds of type 11 hide the Olympic picture again.
            if (type == 11 && game.part<QuestionState>().randomD > 2)
                want = "";
            EXPECT_EQ(visible_pictures(game.view()), want)
                << "type " << type << " after " << before;
        }
    }
}

TEST(QuestionTypes, TypesCountUnderTheirCategoryAndSwitchOffWithTheirGroup) {
    struct Case {
        int type, category, group;
    };
    const Case cases[] = {{1, 1, 0},  {2, 1, 0},   {3, 4, 0},  {4, 3, 0},  {5, 5, 0},
                          {6, 2, 1},  {7, 6, 6},   {8, 7, 3},  {9, 7, 0},  {10, 7, 0},
                          {11, 9, 2}, {12, 10, 5}, {13, 8, 4}, {14, 8, 4}, {15, 0, 0}};
    LoadedGame game;
    for (const Case& c : cases) {
        EXPECT_EQ(question_type(c.type).category, c.category) << "type " << c.type;
        EXPECT_EQ(game.part<PlayState>().qutypeconvert[c.type], c.category) << "type " << c.type;
        EXPECT_EQ(question_type(c.type).subject_group, c.group) << "type " << c.type;
    }
}

}  // namespace
}  // namespace globequiz
