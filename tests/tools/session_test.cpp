// Whole games through the headless player's own driver, on the shipped content and the real
// encrypted records store.
#include "session.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <fstream>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "catalogue/catalogue.h"
#include "engine/engine_internals.h"
#include "names/piece_names.h"
#include "options.h"
#include "platform/directory_content_source.h"
#include "platform/encrypted_file_store.h"
#include "platform/key_value_store.h"
#include "platform/offline_advertising_client.h"
#include "platform/temporary_folder.h"
#include "records/records.h"
#include "support/command_run.h"
#include "support/swapped_lines.h"

namespace globequiz {
namespace {

namespace fs = std::filesystem;

class RecordsFolder : public TemporaryFolder {
  public:
    RecordsFolder() : TemporaryFolder("globequiz-session") {}
};

struct PlayedRun {
    sim::SessionResult result;
    std::string trace;
    std::string errors;
};

PlayedRun play(const fs::path& folder, sim::SessionConfig config) {
    std::ostringstream errors;
    EncryptedFileStoreOptions options;
    options.folder = folder;
    options.errors = &errors;
    auto opened = EncryptedFileStore::open(options);
    EXPECT_TRUE(opened.store) << opened.error;
    DirectoryContentSource content(std::string(GLOBEQUIZ_ASSETS_DIR) + "/content");
    OfflineAdvertisingClient ads;
    std::ostringstream trace;
    config.trace = &trace;
    config.settings.ad_interstitial_id = "unit-under-test";
    sim::Session session(config, *opened.store, content, &ads);
    PlayedRun run{session.run(), trace.str(), errors.str()};
    EXPECT_EQ(ads.interstitial_requests(), static_cast<int>(run.result.games.size()));
    if (!run.result.games.empty()) {
        EXPECT_EQ(ads.last_unit_id(), "unit-under-test");
    }
    return run;
}

int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST(Session, AFirstLaunchCreatesThirteenZerosAndASecondReadsThemBackWritingNothing) {
    RecordsFolder folder;
    sim::SessionConfig config;
    config.games = 0;
    PlayedRun first = play(folder.path(), config);
    ASSERT_EQ(first.result.error, "");
    // The thirteen lifetime keys, then the statistics' counts at zero, the empty list of
    // last scores and the empty daily record.
    EXPECT_EQ(count(first.trace, "\"e\":\"store\""), 13 + 3);
    EXPECT_EQ(count(first.trace, "\"value\":\"0     \""), 13);
    EXPECT_EQ(count(first.trace, "\"value\":\"0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\""), 1);
    EXPECT_EQ(count(first.trace, "\"value\":\"\""), 2);
    PlayedRun second = play(folder.path(), config);
    ASSERT_EQ(second.result.error, "");
    EXPECT_EQ(count(second.trace, "\"e\":\"store\""), 0);
    EXPECT_EQ(second.errors, "");
}

TEST(Session, APerfectGameSetsRecordsThatTheNextLaunchShowsAsMedals) {
    RecordsFolder folder;
    sim::SessionConfig config;
    config.seed = 3;
    config.games = 1;
    // A tap a second after each question scores 29; the game clock loses that second too,
    // and at the 120th question it runs out just before the tap.
    config.answer_after = 1;
    PlayedRun run = play(folder.path(), config);
    ASSERT_EQ(run.result.error, "");
    ASSERT_EQ(run.result.games.size(), 1u);
    EXPECT_EQ(run.result.games[0].totalscore, 29 * 119);
    EXPECT_EQ(run.result.games[0].questions, 120);
    EXPECT_EQ(run.result.games[0].title, "Legendary quizzer");

    // The next launch reads the records back; the achievements screen shows them.
    std::ostringstream errors;
    EncryptedFileStoreOptions options;
    options.folder = folder.path();
    options.errors = &errors;
    auto store = EncryptedFileStore::open(options);
    ASSERT_TRUE(store.store);
    EXPECT_EQ(records::parse_counter(*store.store->fetch("highestscorex")), 29 * 119);
    EXPECT_EQ(records::parse_counter(*store.store->fetch("highestanswersx")), 119);
    EXPECT_EQ(records::parse_counter(*store.store->fetch("highestanswersinarowx")), 119);
    DirectoryContentSource content(std::string(GLOBEQUIZ_ASSETS_DIR) + "/content");
    sim::SessionConfig idle;
    idle.games = 0;
    sim::Session session(idle, *store.store, content, nullptr);
    ASSERT_EQ(session.run().error, "");
    ASSERT_TRUE(session.engine().tap(piece::challengex));
    EXPECT_EQ(session.engine().view().picture(piece::medalsx1), 11);  // Score, level 10
    EXPECT_EQ(session.engine().view().picture(piece::medalsx3), 11);  // In a row, level 10
}

TEST(Session, CategoryModeAsksNoSwitchedOffTypeAndSetsNoBestGameRecord) {
    RecordsFolder folder;
    sim::SessionConfig config;
    config.seed = 4;
    config.games = 3;
    config.off = {1, 4};
    PlayedRun run = play(folder.path(), config);
    ASSERT_EQ(run.result.error, "");
    for (const char* type : {"\"type\":6,", "\"type\":13,", "\"type\":14,"})
        EXPECT_EQ(count(run.trace, type), 0) << type;
    EXPECT_GT(count(run.trace, "\"e\":\"question\""), 100);
    for (const char* key : {"highestscorex", "highestanswersx", "highestanswersinarowx"}) {
        EXPECT_EQ(count(run.trace, std::string("\"key\":\"") + key + "\""), 1)
            << key;  // the first run's zero only
    }
    EXPECT_GT(count(run.trace, "\"key\":\"totalflagsx\""), 1);  // subject counters still grow
}

TEST(Session, TheReviewAfterEachGameListsItsQuestionsInTheTrace) {
    RecordsFolder folder;
    sim::SessionConfig config;
    config.seed = 5;
    config.games = 2;
    config.review = true;
    config.player = sim::PlayerKind::random;
    PlayedRun run = play(folder.path(), config);
    ASSERT_EQ(run.result.error, "");
    ASSERT_EQ(run.result.games.size(), 2u);
    std::istringstream lines(run.trace);
    std::vector<std::size_t> reviewed;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("\"e\":\"review\"") == std::string::npos)
            continue;
        reviewed.push_back(count(line, "\"question\":"));
        EXPECT_GT(count(line, "\"mark\":\"right\""), 0) << line;
        EXPECT_GT(count(line, "\"mark\":\"wrong\""), 0) << line;
    }
    ASSERT_EQ(reviewed.size(), 2u);
    for (std::size_t game = 0; game < 2; ++game)
        EXPECT_EQ(reviewed[game], static_cast<std::size_t>(run.result.games[game].questions));
    EXPECT_EQ(count(run.trace, "\"pos\":145"), 2) << "the review screen shown once a game";
}

TEST(Session, EveryPlayerAndForegroundLossesPlayWholeGamesWithEveryCheckPassing) {
    const struct {
        sim::PlayerKind player;
        double answer_after;
        int background;
    } cases[] = {{sim::PlayerKind::random, 0.5, 0},
                 {sim::PlayerKind::wrong, 0, 0},
                 {sim::PlayerKind::idle, 0, 0},
                 {sim::PlayerKind::accuracy, 3, 6},
                 {sim::PlayerKind::perfect, 1.5, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.player));
        RecordsFolder folder;
        sim::SessionConfig config;
        config.seed = 17;
        config.games = 4;
        config.player = c.player;
        config.accuracy = 0.6;
        config.answer_after = c.answer_after;
        config.background = c.background;
        PlayedRun run = play(folder.path(), config);
        ASSERT_EQ(run.result.error, "");
        ASSERT_EQ(run.result.games.size(), 4u);
        EXPECT_EQ(count(run.trace, "\"e\":\"gameover\""), 4);
        EXPECT_EQ(count(run.trace, "\"e\":\"question\""), count(run.trace, "\"e\":\"assess\""));
        if (c.player == sim::PlayerKind::idle) {
            EXPECT_EQ(count(run.trace, "\"result\":\"question_timeout\""), 12);  // 3 a game,
            EXPECT_EQ(count(run.trace, "\"result\":\"game_timeout\""), 4);       // then the clock
        }
        // Wrong at once: only the penalty runs the game clock down, 5 seconds a question.
        if (c.player == sim::PlayerKind::wrong) {
            EXPECT_EQ(count(run.trace, "\"result\":\"wrong\""), 4 * 24);
        }
    }
}

// Alliance questions only, besides the types no group switches off, with an OPEC column
// that the loader would refuse (no member at all): the first OPEC question finds no row to
// ask, or no member to offer as a wrong answer. The run ends with a message that names the
// draw, instead of drawing for ever.
TEST(Session, ADrawThatTheTablesLeaveNoWayOutEndsTheRunWithItsMessage) {
    RecordsFolder folder;
    EncryptedFileStoreOptions options;
    options.folder = folder.path();
    auto opened = EncryptedFileStore::open(options);
    ASSERT_TRUE(opened.store) << opened.error;
    DirectoryContentSource content(std::string(GLOBEQUIZ_ASSETS_DIR) + "/content");
    sim::SessionConfig config;
    config.seed = 5;
    config.games = 5;
    config.off = {1, 2, 3, 5, 6};
    sim::Session session(config, *opened.store, content, nullptr);
    ASSERT_TRUE(session.start());
    Catalogue& tables = internals(session.engine()).catalogue_to_fill();
    std::fill(tables.allyopec.begin() + 1, tables.allyopec.end(), "N");

    const sim::SessionResult result = session.run();
    EXPECT_LT(result.games.size(), 5u);
    EXPECT_TRUE(result.error.starts_with("question type 13: the draw of the row to ask") ||
                result.error.starts_with("question type 14: the draw of a wrong answer"))
        << result.error;
    EXPECT_TRUE(result.error.ends_with(
        "found nothing in 1000000 draws; the content tables leave it no way out"))
        << result.error;
    ASSERT_TRUE(session.engine().error());
    EXPECT_EQ(*session.engine().error(), result.error);
    EXPECT_FALSE(session.engine().next_due());  // the engine asks for no more frames
}

// The clocks used to begin a fresh second at every start: a player answering within a second
// spent no game time, and leaving the app froze both clocks, so records grew without bound.
TEST(Session, QuickAnswersAndForegroundLossesCannotStretchAGame) {
    auto mean_score = [](int background, double answer_after) {
        RecordsFolder folder;
        sim::SessionConfig config;
        config.seed = 3;
        config.games = 4;
        config.answer_after = answer_after;
        config.background = background;
        PlayedRun run = play(folder.path(), config);
        EXPECT_EQ(run.result.error, "");
        EXPECT_EQ(run.result.games.size(), 4u);
        double total = 0;
        for (const auto& game : run.result.games)
            total += game.totalscore;
        return total / 4;
    };
    // 120 s in answers after 13 display ticks (520 ms): 230 questions worth 30 points each.
    const double quick = mean_score(0, 0.5);
    EXPECT_GE(quick, 220 * 30);
    EXPECT_LT(quick, 250 * 30);
    const double steady = mean_score(0, 2);
    for (int background : {200, 1000}) {
        SCOPED_TRACE(background);
        const double away = mean_score(background, 2);
        EXPECT_GT(away, steady * 0.95);
        EXPECT_LT(away, steady * 1.05);
    }
}

// Over many seeded games, long ones among them, no question comes up twice in one game: the
// session fails a game that shows a question text beside the same picture again. Asked lists
// renew during many of these games.
TEST(Session, NoQuestionIsAskedTwiceInOneGame) {
    int questions = 0;
    for (std::uint64_t seed : {3u, 4u, 5u, 6u}) {
        sim::SessionConfig config;
        config.seed = seed;
        config.games = 100;
        config.player = sim::PlayerKind::accuracy;
        config.accuracy = 0.9;
        config.answer_after = 1;
        // Records in memory: four hundred games of written-through counters on disk would
        // spend their time in the file system.
        MemoryKeyValueStore store;
        DirectoryContentSource content(std::string(GLOBEQUIZ_ASSETS_DIR) + "/content");
        OfflineAdvertisingClient ads;
        sim::Session session(config, store, content, &ads);
        const sim::SessionResult result = session.run();
        ASSERT_EQ(result.error, "") << "seed " << seed;
        for (const sim::GameSummary& game : result.games)
            questions += game.questions;
    }
    // About a hundred questions a game: every flag and landmark list renews many times over.
    EXPECT_GT(questions, 400 * 50);
}

TEST(Session, ASeedReproducesTheWholeTrace) {
    RecordsFolder a, b;
    sim::SessionConfig config;
    config.seed = 99;
    config.games = 2;
    config.player = sim::PlayerKind::accuracy;
    config.accuracy = 0.5;
    config.background = 4;
    const PlayedRun first = play(a.path(), config);
    const PlayedRun second = play(b.path(), config);
    ASSERT_EQ(first.result.error, "");
    EXPECT_EQ(first.trace, second.trace);
    EXPECT_GT(first.trace.size(), 1000u);
}

TEST(SimStartUp, LandmarkLinesMovedAwayFromTheirPicturesStopItWithTheLineAndBothNames) {
    namespace fs = std::filesystem;
    const fs::path shipped = fs::canonical(GLOBEQUIZ_ASSETS_DIR);
    TemporaryFolder folder{"globequiz-sim-rows"};
    const fs::path assets = folder.path() / "assets";
    fs::create_directories(assets);
    fs::copy(shipped / "content", assets / "content", fs::copy_options::recursive);
    fs::create_directory_symlink(shipped / "pictures", assets / "pictures");
    // Lines 2 and 3: the Eiffel Tower and the Great Pyramid of Giza.
    ::globequiz::testing::write_swapped(shipped / "content/landmarks.tsv",
                                        assets / "content/landmarks.tsv", 2, 3);
    const auto [status, output] = ::globequiz::testing::run_command(
        "\"" GLOBEQUIZ_SIM_BINARY "\" --seed 1 --games 1 --assets \"" + assets.string() +
        "\" 2>&1");
    EXPECT_EQ(status, 1) << output;
    EXPECT_NE(output.find("globequiz-sim: " + (assets / "content/landmarks.tsv").string() +
                          ":2: the row is for Great Pyramid of Giza but picture 1 of "
                          "LandmarksloadMov is for Eiffel Tower"),
              std::string::npos)
        << output;
}

::globequiz::testing::CommandRun run_sim(const std::string& arguments,
                                         const std::string& environment = "") {
    return ::globequiz::testing::run_command(
        "env " + environment + " \"" GLOBEQUIZ_SIM_BINARY "\" --assets \"" +
        std::string(GLOBEQUIZ_ASSETS_DIR) + "\" " + arguments + " 2>&1");
}

// Each used to pass unnoticed or unexplained: a trace lost on a full disk, a temporary
// folder that is a file, the records store's reports under the window's name.
TEST(SimStartUp, EachProblemIsAnErrorThatSaysWhyUnderTheProgramsOwnName) {
    namespace fs = std::filesystem;
    TemporaryFolder folder{"globequiz-sim-errors"};
    std::ofstream(folder.path() / "a-file") << "not a folder";
    const auto full = run_sim("--seed 1 --games 1 --trace /dev/full");
    EXPECT_EQ(full.status, 1) << full.output;
    EXPECT_NE(full.output.find("globequiz-sim: cannot write the trace file /dev/full"),
              std::string::npos)
        << full.output;
    const auto tmp =
        run_sim("--seed 1 --games 1", "TMPDIR=\"" + (folder.path() / "a-file").string() + "\"");
    EXPECT_EQ(tmp.status, 1) << tmp.output;
    EXPECT_NE(tmp.output.find("globequiz-sim: cannot make a temporary records folder: the "
                              "temporary folder " +
                              (folder.path() / "a-file").string() + " is not a folder"),
              std::string::npos)
        << tmp.output;
    const fs::path open_folder = folder.path() / "records";
    fs::create_directory(open_folder);
    fs::permissions(open_folder, fs::perms::all);
    const auto open = run_sim("--seed 1 --games 1 --store \"" + open_folder.string() + "\"");
    EXPECT_EQ(open.status, 0) << open.output;
    EXPECT_NE(open.output.find("globequiz-sim: the records folder"), std::string::npos)
        << open.output;
    EXPECT_EQ(open.output.find("globequiz: "), std::string::npos) << open.output;
}

TEST(SimOptions, BadOptionsAreNamedAndGoodOnesRead) {
    const struct {
        std::vector<std::string> args;
        std::string error_part;  // empty: parses
    } cases[] = {
        {{"--games", "3", "--player", "accuracy:0.25", "--off", "1,4", "--answer-after", "0.5"},
         ""},
        {{"--games=3", "--player=accuracy:0.25", "--off=1,4", "--answer-after=0.5"}, ""},
        {{"--games=3", "--player", "accuracy:0.25", "--off=1,4", "--answer-after", "0.5"}, ""},
        {{"--games=-1"}, "--games needs a whole number of 0 or more, got \"-1\""},
        {{"--games=3", "--games", "3"}, "--games is given twice"},
        {{"--play=yes"}, "--play takes no value"},
        {{"--store="}, "--store needs a folder"},
        {{"--player"}, "--player needs a value"},
        {{"--frobnicate"}, "unknown option \"--frobnicate\""},
        {{"--games", "-1"}, "--games"},
        {{"--player", "accuracy:1.5"}, "accuracy:P needs P from 0 to 1, got \"1.5\""},
        {{"--player", "genius"}, "unknown kind \"genius\""},
        {{"--off", "7"}, "\"7\" is not a subject group"},
        {{"--seed"}, "--seed"},
        {{"--answer-after", "soon"}, "--answer-after"},
        // Each of these used to be taken: the last of a repeated option won, "1,1" switched
        // group 1 off and on again, "1," was "1", the wait overflowed the tick count and
        // the records of a fresh temporary folder were printed.
        {{"--games", "3", "--games", "4"}, "--games is given twice"},
        {{"--help", "-h"}, "--help is given twice"},
        {{"--off", "1,1"}, "--off: group 1 is named twice in \"1,1\""},
        {{"--off", "1,"}, "--off: \"\" in \"1,\" is not a subject group from 1 to 6"},
        {{"--off", ",2"}, "--off: \"\" in \",2\" is not a subject group from 1 to 6"},
        {{"--off", ""}, "--off: \"\" in \"\" is not a subject group from 1 to 6"},
        {{"--answer-after", "368934881474191000"},
         "--answer-after needs seconds from 0 to 3600, got \"368934881474191000\""},
        {{"--games", "99999999999"}, "--games needs a whole number"},
        {{"--seed", "18446744073709551616"}, "--seed needs a whole number"},
        {{"--background", "99999999999"}, "--background needs a whole number"},
        {{"--print-records"}, "--print-records needs --store DIR"},
        {{"--bench", "--seed", "3"}, "--bench plays its own fixed games"},
        {{"--games", "2", "--bench"}, "--bench plays its own fixed games"},
    };
    for (const auto& c : cases) {
        const auto parsed = sim::parse_options(c.args);
        if (c.error_part.empty()) {
            ASSERT_TRUE(std::holds_alternative<sim::Options>(parsed))
                << std::get<std::string>(parsed);
            const auto& o = std::get<sim::Options>(parsed);
            EXPECT_EQ(o.games, 3);
            EXPECT_EQ(o.player, sim::PlayerKind::accuracy);
            EXPECT_DOUBLE_EQ(o.accuracy, 0.25);
            EXPECT_EQ(o.off, (std::vector<int>{1, 4}));
            EXPECT_DOUBLE_EQ(o.answer_after, 0.5);
        } else {
            ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.args[0];
            EXPECT_NE(std::get<std::string>(parsed).find(c.error_part), std::string::npos)
                << std::get<std::string>(parsed);
        }
    }
}

}  // namespace
}  // namespace globequiz

namespace globequiz {
namespace {

// The text of a JSON string field in one trace line, or "" (no escapes in the values read).
std::string text_field(const std::string& line, const std::string& name) {
    const std::string key = "\"" + name + "\":\"";
    const auto at = line.find(key);
    if (at == std::string::npos)
        return "";
    const auto begin = at + key.size();
    return line.substr(begin, line.find('"', begin) - begin);
}

int number_field(const std::string& line, const std::string& name) {
    const auto at = line.find("\"" + name + "\":");
    return at == std::string::npos ? -1 : std::atoi(line.c_str() + at + name.size() + 3);
}

// The trace alone tells which picture a question showed: flags, outlines, landmarks and
// emblems by set and number, every other question none.
TEST(Session, EveryQuestionEventNamesThePictureShownOrNone) {
    RecordsFolder folder;
    sim::SessionConfig config;
    config.seed = 9;
    config.games = 6;
    PlayedRun run = play(folder.path(), config);
    ASSERT_EQ(run.result.error, "");
    std::istringstream lines(run.trace);
    std::map<std::string, int> sets;
    int questions = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("\"e\":\"question\"") == std::string::npos)
            continue;
        ++questions;
        const int type = number_field(line, "type");
        const std::string set = text_field(line, "set");
        const std::string expected = type == 1 || type == 2     ? "FlagsloadMov"
                                     : type == 3                ? "LandmarksloadMov"
                                     : type == 8                ? "Shapes"
                                     : type == 13 || type == 14 ? "emblemsx"
                                                                : "";
        EXPECT_EQ(set, expected) << line;
        if (expected.empty()) {
            EXPECT_NE(line.find("\"picture\":null"), std::string::npos) << line;
            continue;
        }
        const int index = number_field(line, "index");
        EXPECT_GE(index, set == "emblemsx" ? 2 : 1) << line;
        ++sets[set];
    }
    EXPECT_GT(questions, 100);
    EXPECT_EQ(sets.size(), 4u);
}

}  // namespace
}  // namespace globequiz
