#include "records/achievements.h"

#include <gtest/gtest.h>

#include "names/piece_names.h"
#include "play/play_state.h"
#include "screens/game_over.h"
#include "support/game_harness.h"

namespace globequiz {
namespace {

using testing::GameHarness;

TEST(MedalLevels, TheHighestThresholdReachedCountsAndReachingItExactlyIsEnough) {
    struct Case {
        std::int32_t RecordsState::*counter;
        std::size_t chain;  // its index in the chain table
        std::int32_t value;
        int level;
    };
    const Case cases[] = {
        {&RecordsState::highestscore, 0, 49, 0},   {&RecordsState::highestscore, 0, 50, 1},
        {&RecordsState::highestscore, 0, 700, 10}, {&RecordsState::highestscore, 0, 99999, 10},
        {&RecordsState::totallatitudes, 8, 1, 1},  {&RecordsState::totalflags, 3, 14, 3},
        {&RecordsState::totalcountries, 9, 4, 0},  {&RecordsState::totalolympics, 11, 200, 10},
    };
    for (const Case& c : cases) {
        AchievementState medals;
        RecordsState records;
        achievements::set_up(medals);
        records.*c.counter = c.value;
        achievements::compute_levels(medals, records);
        ASSERT_EQ(achievements::chains()[c.chain].counter, c.counter);
        EXPECT_EQ(medals.medals[c.chain], c.level) << c.value;
    }
}

// Boots to the main menu with records already stored, then opens the achievements screen.
struct AchievementsFixture {
    GameHarness game;
    explicit AchievementsFixture(std::int32_t flags, std::int32_t score) {
        game.store().store("testels", "0     ");
        for (const auto& counter : records::kCounters)
            game.store().store(counter.key, "0     ");
        game.store().store("totalflagsx", records::encode_counter(flags));
        game.store().store("highestscorex", records::encode_counter(score));
        game.boot();
        game.engine().touch_down(piece::doit);
        game.driver().run_ticks(165);
        game.engine().tap(piece::challengex);
    }
};

TEST(AchievementsScreen, MedalsShowLevelsAndTheDetailNamesTheThresholdNotTheCounter) {
    AchievementsFixture f(14, 700);
    Core& e = f.game.engine();
    const View& v = f.game.view();
    ASSERT_EQ(e.shown(), 137);
    EXPECT_EQ(v.text(piece::medalsx4_medaltextxx_medaltext), "Flags");
    EXPECT_EQ(v.picture(piece::medalsx4), 4);  // level 3
    EXPECT_EQ(v.picture(piece::medalsx1), 11);
    EXPECT_EQ(v.picture(piece::medalsx2), 1);
    ASSERT_TRUE(e.tap(piece::medalsx4));
    EXPECT_EQ(e.shown(), 138);
    EXPECT_FALSE(e.tap(piece::medalsx1));
    EXPECT_EQ(v.text(piece::medaltitle_medaltitletextx_medaltitletexty), "World flags : 14");
    EXPECT_EQ(v.text(piece::QuestionXX_questiontexx),
              "Level 3 / 10 achieved - Answered 10 or more questions correctly about flags of the "
              "world in any game.");
    EXPECT_EQ(v.picture(piece::medalzoomx), 4);
    EXPECT_EQ(v.picture(piece::ach2), 7);
    ASSERT_TRUE(e.tap(piece::ach2));
    ASSERT_TRUE(e.tap(piece::medalsx1));
    EXPECT_EQ(v.text(piece::QuestionXX_questiontexx),
              "Level 10 / 10 achieved - Scored 700 or more total points in the same game after 120 "
              "seconds.");
    ASSERT_TRUE(e.tap(piece::ach2));
    ASSERT_TRUE(e.tap(piece::medalsx2));
    EXPECT_EQ(v.text(piece::QuestionXX_questiontexx),
              "No achievements in this chain have been awarded yet.");
    EXPECT_EQ(v.text(piece::medaltitle_medaltitletextx_medaltitletexty),
              "Most correct answers : 0");
    ASSERT_TRUE(e.tap(piece::gotomenu));
    EXPECT_EQ(e.shown(), 15);
}

TEST(RankTitles, EachThresholdCountsOnlyWhenTheScoreIsAboveIt) {
    const std::pair<int, const char*> cases[] = {{0, ""},
                                                 {200, ""},
                                                 {201, "Average"},
                                                 {300, "Average"},
                                                 {301, "Above average"},
                                                 {351, "Clever clogs"},
                                                 {401, "Smarty pants"},
                                                 {501, "Brain stormer"},
                                                 {551, "World class"},
                                                 {601, "Worldly wise"},
                                                 {700, "Epic quizzer"},
                                                 {701, "Legendary quizzer"}};
    for (const auto& [score, title] : cases)
        EXPECT_EQ(game_over::rank_title(score), title) << score;
}

TEST(GameOver, SummaryLinesRecordsAndButtonsAndNothingStoredInCategoryMode) {
    for (bool category_mode : {false, true}) {
        SCOPED_TRACE(category_mode ? "category mode" : "normal mode");
        GameHarness game(9);
        game.boot();
        game.engine().touch_down(piece::doit);
        game.driver().run_ticks(165);
        if (category_mode) {
            game.engine().tap(piece::settingsx);
            game.engine().tap(piece::togglex5);
            game.engine().tap(piece::mainmenux10);
        }
        game.engine().tap(piece::startgamex);
        // Right answers at once until question 30, then wrong ones to the end.
        int questions = 0;
        while (game.run_to_next_question_or_game_over() && game.engine().shown() != 136) {
            game.tap_slot(++questions <= 30 ? 1 : 2);
        }
        ASSERT_EQ(game.engine().shown(), 136);
        const PlayState& play = game.part<PlayState>();
        const AchievementState& medals = game.part<AchievementState>();
        const View& v = game.view();
        EXPECT_EQ(play.totalscore, 900);
        EXPECT_EQ(v.text(piece::line1), "Total score: 900 : Legendary quizzer");
        for (int category = 1; category <= 10; ++category) {
            const int correct = play.qutypeansweredcorrect[category];
            const int asked = correct + play.qutypeansweredwrong[category];
            const std::string line =
                v.text(piece::numbered::line[static_cast<std::size_t>(category)]);
            if (asked == 0) {
                EXPECT_EQ(line.substr(line.size() - 4), " 0/0") << line;
            } else {
                EXPECT_NE(line.find(std::to_string(correct) + "/" + std::to_string(asked) +
                                    " correct. Scored " +
                                    std::to_string(play.qutypeansweredscore[category])),
                          std::string::npos)
                    << line;
            }
        }
        const auto stored_score = game.store().fetch("highestscorex");
        EXPECT_EQ(records::parse_counter(*stored_score), category_mode ? 0 : 900);
        EXPECT_EQ(records::parse_counter(*game.store().fetch("highestanswersx")),
                  category_mode ? 0 : 30);
        EXPECT_EQ(medals.medals[0], category_mode ? 0 : 10);
        EXPECT_FALSE(game.engine().game_clock().running());
        EXPECT_EQ(v.text(piece::ach_Buttontext_AnswerText), "Achievements");
        EXPECT_EQ(v.text(piece::newgame_Buttontext_AnswerText), "Main menu");
        ASSERT_TRUE(game.engine().tap(piece::ach));
        EXPECT_EQ(game.engine().shown(), 137);
        EXPECT_EQ(v.picture(piece::medalsx1), category_mode ? 1 : 11);
    }
}

}  // namespace
}  // namespace globequiz
