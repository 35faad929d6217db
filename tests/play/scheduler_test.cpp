#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "names/piece_names.h"
#include "play/play_state.h"
#include "play/subject_groups.h"
#include "questions/question_state.h"
#include "shell/shell_state.h"
#include "support/game_harness.h"

namespace globequiz {
namespace {

using testing::GameHarness;

struct Mode {
    const char* name;
    std::vector<int> off_groups;  // subject groups switched off
    std::set<int> never;          // types never asked
    std::set<int> opening;        // types allowed for questions 1 to 3
    int block;                    // questions in a spread block
};

void switch_off(SubjectGroupState& s, const std::vector<int>& groups) {
    bool* flags[] = {nullptr,     &s.toggled1, &s.toggled2, &s.toggled3,
                     &s.toggled4, &s.toggled5, &s.toggled6};
    for (int g : groups)
        *flags[g] = false;
    s.toggledx = !groups.empty();
}

bool distinct(std::vector<int>::const_iterator first, std::vector<int>::const_iterator last) {
    std::set<int> seen(first, last);
    return seen.size() == static_cast<std::size_t>(last - first);
}

TEST(Scheduler, OpeningListSpreadBlocksAndSubjectGroupsInEveryMode) {
    const Mode modes[] = {
        {"normal", {}, {}, {1, 15, 10, 9, 5}, 12},
        {"alliances off", {4}, {13, 14}, {1, 15, 10, 9}, 11},
        {"all groups off", {1, 2, 3, 4, 5, 6}, {6, 7, 8, 11, 12, 13, 14}, {1, 15, 10, 9}, 6},
    };
    for (const Mode& mode : modes) {
        SCOPED_TRACE(mode.name);
        GameHarness game(42);
        game.boot();
        switch_off(game.part<SubjectGroupState>(), mode.off_groups);
        std::set<int> seen_at_first;
        bool repeated_across_blocks = false;
        for (int g = 0; g < 60; ++g) {
            game.asked_types.clear();
            game.spread_marks.clear();
            game.play_game_answering_wrong();
            const std::vector<int>& types = game.asked_types;
            ASSERT_EQ(types.size(), 24u);
            seen_at_first.insert(types[0]);
            for (int n = 0; n < 3; ++n)
                EXPECT_TRUE(mode.opening.count(types[n])) << types[n];
            EXPECT_TRUE(distinct(types.begin(), types.begin() + 3));
            for (int t : types)
                EXPECT_FALSE(mode.never.count(t)) << t;
            // Within a block no type repeats; each block begins with a cleared list, so only
            // the groups switched off are marked besides the type just chosen.
            const int off_types = static_cast<int>(mode.never.size());
            for (std::size_t start = 0; start + mode.block <= types.size(); start += mode.block) {
                EXPECT_TRUE(distinct(types.begin() + start, types.begin() + start + mode.block));
                EXPECT_EQ(game.spread_marks[start], off_types + 1) << "question " << start + 1;
                if (start > 0) {
                    const auto before = types.begin() + (start - mode.block);
                    repeated_across_blocks =
                        repeated_across_blocks ||
                        std::find(before, before + mode.block, types[start]) != before + mode.block;
                }
            }
        }
        EXPECT_EQ(seen_at_first, mode.opening);
        EXPECT_TRUE(repeated_across_blocks);  // a new block may repeat the block before
    }
}

TEST(Scheduler, EveryTypeComesUpAndTheFirstQuestionIsUniformOverTheOpeningList) {
    GameHarness game(7);
    game.boot();
    std::vector<int> first_counts(16, 0);
    constexpr int kGames = 500;
    for (int g = 0; g < kGames; ++g) {
        const std::size_t before = game.asked_types.size();
        game.play_game_answering_wrong();
        ++first_counts[game.asked_types[before]];
    }
    for (int t = 1; t <= 15; ++t)
        EXPECT_GT(game.questions_by_type[t], 0) << t;
    // 100 expected per opening type; 4 standard deviations is about 36.
    for (int t : {1, 15, 10, 9, 5})
        EXPECT_NEAR(first_counts[t], kGames / 5, 40) << t;
}

TEST(Scheduler, ASecondGameStartsWithEveryCounterAndTheSpreadListCleared) {
    GameHarness game(3);
    game.boot();
    game.play_game_answering_wrong();
    ASSERT_EQ(game.engine().shown(), 136);
    game.engine().sequence().play_from(44);
    const ShellState& shell = game.shell();
    const PlayState& play = game.part<PlayState>();
    const QuestionState& question = game.part<QuestionState>();
    EXPECT_EQ(play.totalscore, 0);
    EXPECT_EQ(question.questionnumber, 1);
    EXPECT_EQ(shell.fl_SecondsToCountDown_4, 120);
    EXPECT_EQ(std::count(play.questionsspread.begin(), play.questionsspread.end(), 1), 0);
    EXPECT_EQ(play.qutypeansweredwrong, std::vector<int>(11, 0));
    EXPECT_EQ(game.view().text(piece::TimerMovXB_timer), "120");
}

}  // namespace
}  // namespace globequiz
