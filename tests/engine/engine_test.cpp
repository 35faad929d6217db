#include "engine/engine.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/catalogue_loader.h"
#include "catalogue/memory_content_source.h"
#include "engine/trace_writer.h"
#include "names/piece_names.h"
#include "platform/directory_content_source.h"
#include "platform/key_value_store.h"
#include "questions/question_state.h"
#include "shell/positions.h"
#include "shell/random.h"
#include "shell/shell_state.h"
#include "support/game_harness.h"

namespace globequiz {
namespace {

using testing::GameHarness;

TEST(Frame, RunsTheTicksThatFallDueAndCarriesThePartOfATickOver) {
    GameHarness game;
    Engine& engine = game.host();
    engine.launch();
    EXPECT_EQ(engine.frame(kTickMillis - 1), 0);
    EXPECT_EQ(engine.screen(), Screen::loading);
    EXPECT_EQ(engine.frame(1), 1);  // the carried 39 ms and this one make a tick
    EXPECT_EQ(engine.frame(2 * kTickMillis + 5), 2);
    EXPECT_EQ(engine.frame(kTickMillis - 5), 1);
}

TEST(Frame, ALongGapRunsNoBurstOfTicks) {
    GameHarness game;
    Engine& engine = game.host();
    engine.launch();
    // A machine waking after a minute runs as many ticks as the longest frame holds.
    EXPECT_EQ(engine.frame(60'000), Engine::kLongestFrame / kTickMillis);
    EXPECT_EQ(engine.frame(-5), 0);  // time never runs backwards
}

TEST(Frame, ALongGapDuringAQuestionCostsTheClocksNoMoreThanTheLongestFrame) {
    GameHarness game;
    game.boot();
    game.start_game();
    ASSERT_TRUE(game.on_question());
    Engine& engine = game.host();
    engine.frame(10 * 60'000);  // ten minutes asleep
    EXPECT_EQ(game.view().text(piece::TimerMovXB_timer), "120");
    EXPECT_EQ(game.shell().fl_SecondsToCountDown_3, 30);
}

// A program that reads the screen can answer before the next display tick: the time
// before its answer is spent all the same, so that quick answers cannot make a game endless.
TEST(Frame, AnAnswerBeforeTheNextDisplayTickSpendsTheTimeBeforeIt) {
    GameHarness game;
    game.boot();
    game.start_game();
    Engine& engine = game.host();
    for (int question = 0; question < 40; ++question) {
        ASSERT_TRUE(game.on_question());
        EXPECT_EQ(engine.frame(25), 0);
        game.correct_slot = 1;
        EXPECT_TRUE(engine.tap(kAnswerButtons[1]));
        EXPECT_EQ(engine.frame(kTickMillis - 25), 1);  // the rest of the tick
        ASSERT_TRUE(game.run_to_next_question_or_game_over());
    }
    // 40 answers 25 ms after their questions showed: a second of game clock, and a tick.
    EXPECT_EQ(game.view().text(piece::TimerMovXB_timer), "119");
}

TEST(Frame, ThePartOfATickSpentAwayIsNeverChargedToTheClocks) {
    GameHarness game;
    game.boot();
    game.start_game();
    ASSERT_TRUE(game.on_question());
    Engine& engine = game.host();
    const double gone_at_start = engine.question_clock().second_gone;
    // Each display tick: 10 ms here, 20 ms away (handed over before the return), 10 ms here.
    for (int trip = 0; trip < 25; ++trip) {
        EXPECT_EQ(engine.frame(10), 0);
        engine.lose_foreground();
        EXPECT_EQ(engine.frame(20), 0);
        engine.regain_foreground();
        EXPECT_EQ(engine.frame(10), 1);
    }
    // Half of the second's time was spent here.
    EXPECT_EQ(engine.question_clock().seconds, 30);
    EXPECT_NEAR(engine.question_clock().second_gone - gone_at_start, 0.5, 0.001);
}

// A question a host cannot show gives way to another: a fresh question clock, the game
// clock's time kept, the same question number; only while a question waits for its answer.
TEST(ReplaceQuestion, PutsAnotherQuestionInPlaceOfTheOneOnShowAndNothingElsewhere) {
    GameHarness game;
    game.boot();
    Engine& engine = game.host();
    EXPECT_FALSE(engine.replace_question());  // the splash
    game.start_game();
    ASSERT_TRUE(game.on_question());
    game.run_seconds(3);
    const int game_clock = game.shell().fl_SecondsToCountDown_4;
    ASSERT_LT(game.shell().fl_SecondsToCountDown_3, 30);
    const std::size_t asked = game.asked_types.size();
    const int number = game.part<QuestionState>().questionnumber;
    EXPECT_TRUE(engine.replace_question());
    EXPECT_TRUE(game.on_question());
    EXPECT_EQ(game.asked_types.size(), asked + 1);
    EXPECT_EQ(game.part<QuestionState>().questionnumber, number);
    EXPECT_EQ(game.shell().fl_SecondsToCountDown_3, 30);
    EXPECT_TRUE(engine.question_clock().running);
    EXPECT_EQ(game.shell().fl_SecondsToCountDown_4, game_clock);
    // Answered, it is no longer waiting: the answer pause is not cut short.
    EXPECT_TRUE(engine.tap(kAnswerButtons[game.correct_slot]));
    EXPECT_FALSE(engine.replace_question());
}

TEST(NextDue, FollowsTheSequenceThenTheClocksThenNothing) {
    GameHarness game;
    Engine& engine = game.host();
    engine.launch();
    // Loading plays: the next tick is due.
    ASSERT_TRUE(engine.next_due().has_value());
    EXPECT_EQ(*engine.next_due(), kTickMillis);
    engine.frame(15);
    EXPECT_EQ(*engine.next_due(), kTickMillis - 15);
    engine.frame(kTickMillis - 15);

    // The splash holds with no clock running: nothing until input.
    game.driver().run_ticks(6);
    ASSERT_EQ(engine.screen(), Screen::splash);
    EXPECT_FALSE(engine.next_due().has_value());

    // A question on show holds the sequence while both clocks run: a host that sleeps as
    // told wakes in time for the first clock tick, and the frame of that wake-up shows the
    // game clock's 119.
    game.start_game();
    ASSERT_TRUE(game.on_question());
    int wakes = 0;
    Millis slept = 0;
    while (game.view().text(piece::TimerMovXB_timer) == "120" && wakes < 100) {
        const auto due = engine.next_due();
        ASSERT_TRUE(due.has_value());
        EXPECT_GT(*due, 0);
        EXPECT_LE(*due, Engine::kLongestWait);
        engine.frame(*due);
        slept += *due;
        ++wakes;
    }
    EXPECT_EQ(game.view().text(piece::TimerMovXB_timer), "119");
    // The game clock started one tick before the question showed; its tick came with the
    // first frame that reached it.
    EXPECT_EQ(slept, 1000 - kTickMillis);
    EXPECT_LE(wakes, 5);
}

TEST(Screens, AGameWalksThroughTheNamedScreensInOrder) {
    GameHarness game;
    Engine& engine = game.host();
    std::vector<Screen> seen;
    auto note = [&] {
        if (seen.empty() || seen.back() != engine.screen())
            seen.push_back(engine.screen());
    };
    engine.launch();
    note();
    for (int i = 0; i < 6; ++i) {
        game.driver().tick();
        note();
    }
    EXPECT_TRUE(engine.takes_touch_down(piece::doit));
    EXPECT_FALSE(engine.takes(piece::startgamex));
    engine.touch_down(piece::doit);
    ASSERT_TRUE(game.driver().run_until(
        [&] {
            note();
            return engine.screen() == Screen::main_menu;
        },
        400));
    EXPECT_TRUE(engine.takes(piece::startgamex));
    game.play_game_answering_wrong();
    note();
    EXPECT_EQ(seen, (std::vector<Screen>{Screen::loading, Screen::splash, Screen::splash_animation,
                                         Screen::main_menu, Screen::game_over}));
    // The game itself ran on the game screen between the menu and game over.
    engine.tap(piece::ach);
    EXPECT_EQ(engine.screen(), Screen::achievements);
}

// A touch on a stopped screen moves at once; a watching tool hears of each screen reached,
// even one left again before the next tick.
TEST(Observer, HearsAScreenReachedFromAStoppedScreenAtOnce) {
    struct Positions final : EngineObserver {
        std::vector<int> shown;
        void position_shown(int position) override { shown.push_back(position); }
    } heard;
    GameHarness game;
    Engine& engine = game.host();
    engine.set_observer(&heard);
    game.boot();
    engine.touch_down(piece::doit);
    ASSERT_TRUE(game.driver().run_until([&] { return engine.screen() == Screen::main_menu; }, 400));
    game.play_game_answering_wrong();
    ASSERT_EQ(engine.screen(), Screen::game_over);
    ASSERT_TRUE(engine.tap(piece::ach));
    EXPECT_EQ(heard.shown.back(), pos::kAchievements);
    ASSERT_TRUE(engine.tap(piece::medalsx1));
    EXPECT_EQ(heard.shown.back(), pos::kMedalDetail);
    ASSERT_TRUE(engine.tap(role::medal_detail::back));  // before any tick
    EXPECT_EQ(heard.shown.back(), pos::kMainMenu);
    const std::vector<int> tail(heard.shown.end() - 3, heard.shown.end());
    EXPECT_EQ(tail, (std::vector<int>{pos::kAchievements, pos::kMedalDetail, pos::kMainMenu}));
    ASSERT_TRUE(engine.tap(piece::quitgamex));
    EXPECT_EQ(heard.shown.back(), pos::kCloseApp);
}

TEST(Screens, EveryPositionBelongsToTheScreenItsLayoutShows) {
    const std::vector<std::pair<int, Screen>> cases{
        {1, Screen::loading},
        {6, Screen::loading},
        {7, Screen::splash},
        {8, Screen::splash_animation},
        {14, Screen::splash_animation},
        {15, Screen::main_menu},
        {44, Screen::game},
        {61, Screen::game},
        {90, Screen::game},
        {135, Screen::game},
        {136, Screen::game_over},
        {137, Screen::achievements},
        {138, Screen::medal_detail},
        {140, Screen::how_to_play},
        {141, Screen::how_to_play},
        {142, Screen::about},
        {143, Screen::close_app},
        {144, Screen::categories},
    };
    for (const auto& [position, screen] : cases)
        EXPECT_EQ(screen_at(position), screen) << position;
}

TEST(ViewRevision, MovesWhenTheViewChangesAndStaysWhenNothingHappens) {
    GameHarness game;
    game.boot();
    Engine& engine = game.host();
    const auto before = engine.view().revision();
    engine.frame(5 * kTickMillis);  // the splash holds: nothing to paint again
    EXPECT_EQ(engine.view().revision(), before);
    engine.touch_down(piece::doit);
    engine.frame(5 * kTickMillis);
    EXPECT_GT(engine.view().revision(), before);
}

TEST(ViewRevision, WrittenSinceNamesThePiecesAStepSetEvenToTheValueTheyHad) {
    View view;
    view.set_text(piece::line1, "x");
    view.show(piece::doit);
    const auto mark = view.revision();
    view.show(piece::doit);  // visible already: the write still counts
    view.set_picture(piece::flagbanner3, 1);
    view.get(piece::line1);  // reading is no write
    EXPECT_EQ(view.written_since(mark),
              (std::vector<std::string_view>{piece::doit, piece::flagbanner3}));
    EXPECT_TRUE(view.written_since(view.revision()).empty());
}

TEST(Controls, TheEngineListsTheControlsTakingInputOnTheScreenOnShow) {
    GameHarness game;
    game.boot();
    Engine& engine = game.host();
    EXPECT_EQ(engine.controls_taking(), (std::vector<std::string>{std::string(piece::doit)}));
    engine.touch_down(piece::doit);
    EXPECT_TRUE(engine.controls_taking().empty()) << "the splash animation takes nothing";
    ASSERT_TRUE(game.driver().run_until([&] { return engine.screen() == Screen::main_menu; }, 400));
    const std::vector<std::string> taking = engine.controls_taking();
    EXPECT_EQ(std::vector<std::string_view>(taking.begin(), taking.end()),
              (std::vector<std::string_view>{piece::challengex, piece::helpx, piece::quitgamex,
                                             piece::settings, piece::settingsx, piece::soundx,
                                             piece::startgamex}));
}

TEST(QuestionClock, ReadsTheSecondsLeftAndHowFarTheRunningSecondHasGone) {
    GameHarness game;
    game.boot();
    Engine& engine = game.host();
    EXPECT_FALSE(engine.question_clock().running);
    game.start_game();
    ASSERT_TRUE(game.on_question());
    engine.frame(5 * kTickMillis);
    auto clock = engine.question_clock();
    EXPECT_TRUE(clock.running);
    EXPECT_EQ(clock.seconds, 30);
    EXPECT_GT(clock.second_gone, 0.0);
    EXPECT_LT(clock.second_gone, 1.0);
    game.driver().run_ticks(kTicksPerSecond);
    EXPECT_EQ(engine.question_clock().seconds, 29);
}

}  // namespace
}  // namespace globequiz

namespace globequiz {
namespace {

// A game, from launch through the splash into its first three questions, as its trace tells it.
std::string first_questions(EngineServices services) {
    std::ostringstream out;
    TraceWriter trace(&out);
    struct Watch : EngineObserver {
        TraceWriter& trace;
        int ticks = 0;
        explicit Watch(TraceWriter& t) : trace(t) {}
        void position_shown(int position) override { trace.shown(ticks, position); }
        void question_shown(const QuestionEvent& q) override { trace.question(1, q, ticks); }
    } watch(trace);
    Engine engine(services);
    engine.set_observer(&watch);
    engine.launch();
    const auto run = [&](int ticks) {
        for (int i = 0; i < ticks; ++i, ++watch.ticks)
            engine.frame(kTickMillis);
    };
    run(10);
    EXPECT_TRUE(engine.touch_down(piece::doit));
    run(200);
    EXPECT_TRUE(engine.tap(piece::startgamex));
    for (int n = 0; n < 3; ++n) {
        run(40);
        EXPECT_TRUE(engine.tap(piece::ButtonA));
        run(80);
    }
    EXPECT_FALSE(engine.error()) << *engine.error();
    return out.str();
}

// Tables a host loaded already stand in for the loading stages: the game is the same as
// with tables read by the stages, and the files are not read again (here there are none).
TEST(LoadedCatalogue, TheStagesTakeItOverAndTheGameIsTheSameAsFromTheFiles) {
    const DirectoryContentSource files(std::string(GLOBEQUIZ_ASSETS_DIR) + "/content",
                                       "assets/content");
    DirectoryContentSource content = files;
    Xoshiro256 random_a(5);
    MemoryKeyValueStore store_a;
    EngineServices from_files{random_a, store_a};
    from_files.content = &content;
    const std::string expected = first_questions(from_files);
    ASSERT_NE(expected.find("\"e\":\"question\""), std::string::npos);

    auto loaded = std::make_shared<Catalogue>();
    DirectoryContentSource again = files;
    ASSERT_FALSE(load_catalogue(again, *loaded));
    MemoryContentSource nothing("nowhere");
    Xoshiro256 random_b(5);
    MemoryKeyValueStore store_b;
    EngineServices handed{random_b, store_b};
    handed.content = &nothing;
    handed.loaded_catalogue = loaded;
    loaded.reset();
    EXPECT_EQ(first_questions(handed), expected);
}

}  // namespace
}  // namespace globequiz
