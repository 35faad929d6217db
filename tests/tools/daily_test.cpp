// The daily challenge through whole headless games on the shipped content: the same date
// asks the same questions whoever plays, another date others, and the player's own lists
// and switches come through untouched.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/engine_internals.h"
#include "names/piece_names.h"
#include "platform/directory_content_source.h"
#include "platform/key_value_store.h"
#include "platform/offline_advertising_client.h"
#include "play/subject_groups.h"
#include "questions/asked_lists.h"
#include "questions/question_state.h"
#include "records/records.h"
#include "screens/daily.h"
#include "session.h"

namespace globequiz {
namespace {

constexpr CalendarDate kChristmas{2026, 12, 25};

// One launch on `store`: the first game is `date`'s challenge when given.
struct Launch {
    Launch(KeyValueStore& store, sim::SessionConfig config)
        : content(std::string(GLOBEQUIZ_ASSETS_DIR) + "/content"),
          session(std::move(config), store, content, &ads) {}

    sim::SessionResult run() {
        result = session.run();
        EXPECT_EQ(result.error, "");
        return result;
    }
    Core& core() { return internals(session.engine()); }

    DirectoryContentSource content;
    OfflineAdvertisingClient ads;
    sim::Session session;
    sim::SessionResult result;
};

sim::SessionConfig daily_config(CalendarDate date, std::uint64_t seed, sim::PlayerKind player) {
    sim::SessionConfig config;
    config.seed = seed;
    config.games = 1;
    config.player = player;
    config.accuracy = 0.6;
    config.daily = date;
    return config;
}

std::vector<std::string> daily_questions(CalendarDate date, std::uint64_t seed,
                                         sim::PlayerKind player) {
    MemoryKeyValueStore store;
    Launch launch(store, daily_config(date, seed, player));
    return launch.run().daily_questions;
}

// The questions two runs both reached: players of different speed see more or fewer.
std::size_t common_prefix(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    return static_cast<std::size_t>(
        std::mismatch(a.begin(),
                      a.begin() + static_cast<std::ptrdiff_t>(std::min(a.size(), b.size())),
                      b.begin())
            .first -
        a.begin());
}

TEST(DailyChallenge, TheSameDateAsksTheSameQuestionsWhoeverPlaysAndAnotherDateOthers) {
    const auto perfect = daily_questions(kChristmas, 1, sim::PlayerKind::perfect);
    const auto guessing = daily_questions(kChristmas, 77, sim::PlayerKind::accuracy);
    const auto idle = daily_questions(kChristmas, 5, sim::PlayerKind::idle);
    ASSERT_GE(idle.size(), 4u);
    ASSERT_GE(guessing.size(), 20u);
    // The host's seed and the answers given change nothing of what is asked.
    EXPECT_EQ(common_prefix(perfect, guessing), std::min(perfect.size(), guessing.size()));
    EXPECT_EQ(common_prefix(perfect, idle), idle.size());

    const auto boxing_day = daily_questions({2026, 12, 26}, 1, sim::PlayerKind::perfect);
    const auto next_year = daily_questions({2027, 12, 25}, 1, sim::PlayerKind::perfect);
    EXPECT_LT(common_prefix(perfect, boxing_day), 3u);
    EXPECT_LT(common_prefix(perfect, next_year), 3u);
}

TEST(DailyChallenge, AsksWithEveryGroupOnAndNoExpertQuestionsWhateverTheSwitchesSay) {
    MemoryKeyValueStore store;
    sim::SessionConfig config = daily_config(kChristmas, 3, sim::PlayerKind::accuracy);
    config.off = {1, 2, 3, 4, 5, 6};
    config.expert = true;
    Launch switched(store, config);
    const auto asked = switched.run().daily_questions;
    EXPECT_EQ(asked, daily_questions(kChristmas, 3, sim::PlayerKind::accuracy));
}

TEST(DailyChallenge, LeavesThePlayersAskedListsAndSwitchesAsTheyWere) {
    MemoryKeyValueStore store;
    sim::SessionConfig config = daily_config(kChristmas, 3, sim::PlayerKind::perfect);
    config.games = 0;
    config.off = {1, 4, 6};
    config.expert = true;
    Launch launch(store, config);
    ASSERT_TRUE(launch.session.start());
    Engine& engine = launch.session.engine();
    Core& core = launch.core();
    // Nobody answers here: every question runs out, so each game ends on its own.
    const auto to_game_over = [&] {
        return launch.session.driver().run_until(
            [&] { return engine.screen() == Screen::game_over; }, 100000);
    };
    // A game of the player's own first, so that their lists hold marks.
    ASSERT_TRUE(engine.tap(piece::startgamex));
    ASSERT_TRUE(to_game_over());
    ASSERT_TRUE(engine.tap(role::game_over::back));
    const AskedLists before = core.part<AskedLists>();
    const SubjectGroupState groups = core.part<SubjectGroupState>();
    ASSERT_GT(before.flagasked.count_marked(), 0);
    ASSERT_TRUE(groups.toggledx);

    ASSERT_TRUE(engine.tap(piece::dailyx));
    EXPECT_FALSE(core.part<SubjectGroupState>().toggledx) << "every group is on in the daily game";
    EXPECT_FALSE(core.part<QuestionState>().expertquestions);
    ASSERT_TRUE(to_game_over());

    const SubjectGroupState& groups_after = core.part<SubjectGroupState>();
    EXPECT_EQ(groups_after.toggledx, groups.toggledx);
    for (int g = 1; g <= kSubjectGroups; ++g)
        EXPECT_EQ(group_off(groups_after, g), group_off(groups, g)) << "group " << g;
    EXPECT_TRUE(core.part<QuestionState>().expertquestions);
    const AskedLists& after = core.part<AskedLists>();
    for (const auto list :
         {&AskedLists::flagasked, &AskedLists::currencyasked, &AskedLists::capitalscountryasked,
          &AskedLists::randomasked, &AskedLists::allynatoasked, &AskedLists::worldcupasked,
          &AskedLists::studynameasked, &AskedLists::nationborasked}) {
        ASSERT_EQ((after.*list).total(), (before.*list).total());
        for (int row = 1; row <= (before.*list).total(); ++row)
            ASSERT_EQ((after.*list).marked(row), (before.*list).marked(row)) << "row " << row;
    }
}

// The first line of a shared text, and its marks.
std::pair<std::string, std::string> shared_lines(const std::string& shared) {
    const auto end = shared.find('\n');
    return {shared.substr(0, end), end == std::string::npos ? "" : shared.substr(end + 1)};
}

TEST(DailyChallenge, OneTryADayCountsTowardsTheRecordsAndTheRunGrowsOverDaysInARow) {
    MemoryKeyValueStore store;
    struct Day {
        CalendarDate date;
        const char* run;  // what the share text says
    };
    const Day days[] = {{{2026, 12, 31}, "1 day in a row"},
                        {{2027, 1, 1}, "2 days in a row"},
                        {{2027, 1, 2}, "3 days in a row"},
                        {{2027, 1, 4}, "1 day in a row"}};
    std::int32_t best = 0;
    for (const Day& day : days) {
        SCOPED_TRACE(date_text(day.date));
        sim::SessionConfig config = daily_config(day.date, 9, sim::PlayerKind::accuracy);
        config.off = {2, 5};  // switched off, yet the daily game sets best-game records
        Launch launch(store, config);
        const sim::SessionResult result = launch.run();
        ASSERT_EQ(result.games.size(), 1u);
        const sim::GameSummary& game = result.games[0];
        const auto [first, marks] = shared_lines(result.shared);
        EXPECT_EQ(first, "Globe Quiz " + date_text(day.date) + ": " +
                             std::to_string(game.totalscore) + " points, " +
                             std::to_string(game.correct) + " of " +
                             std::to_string(game.questions) + " right, " + day.run);
        EXPECT_EQ(marks.size(), static_cast<std::size_t>(game.questions));
        EXPECT_EQ(std::count(marks.begin(), marks.end(), '+'), game.correct);
        EXPECT_EQ(std::count(marks.begin(), marks.end(), 'x'), game.wrong);

        // Back on the menu, the button shows the day's result and takes no touch.
        Engine& engine = launch.session.engine();
        EXPECT_FALSE(engine.takes(piece::dailyx));
        const std::string run(day.run);
        EXPECT_EQ(engine.view().text(piece::dailyx_Buttontext_AnswerText),
                  "Today: " + std::to_string(game.totalscore) + ", " + run);
        best = std::max(best, game.totalscore);
        EXPECT_EQ(store.fetch("highestscorex"), records::encode_counter(best));
    }
    // A second try on the last day is refused.
    Launch again(store, daily_config(days[3].date, 10, sim::PlayerKind::perfect));
    const sim::SessionResult refused = again.session.run();
    EXPECT_NE(refused.error.find("did not take \"Daily challenge\""), std::string::npos)
        << refused.error;
}

// A game left through the in-game menu keeps the day's try, with its score of 0, and the
// player's switches come back at the menu.
TEST(DailyChallenge, ADailyGameLeftBeforeItsEndUsesUpTheDay) {
    MemoryKeyValueStore store;
    sim::SessionConfig config = daily_config(kChristmas, 4, sim::PlayerKind::perfect);
    config.games = 0;
    config.off = {3};
    Launch launch(store, config);
    ASSERT_TRUE(launch.session.start());
    Engine& engine = launch.session.engine();
    ASSERT_TRUE(engine.tap(piece::dailyx));
    launch.session.driver().run_ticks(10);
    ASSERT_TRUE(engine.tap(piece::menupulldownx));
    ASSERT_TRUE(engine.tap(piece::leavegame_mainmenux));
    ASSERT_EQ(engine.screen(), Screen::main_menu);
    EXPECT_FALSE(engine.takes(piece::dailyx));
    EXPECT_EQ(engine.view().text(piece::dailyx_Buttontext_AnswerText), "Today: 0, 1 day in a row");
    EXPECT_TRUE(launch.core().part<SubjectGroupState>().toggledx);
    EXPECT_EQ(store.fetch(daily::kDailyKey), "2026-12-25 0 1");
}

}  // namespace
}  // namespace globequiz
