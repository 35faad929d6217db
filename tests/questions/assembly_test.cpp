// The shared steps and the particular rules of the generators, on the shipped content with
// small changes where the content alone cannot show a fault.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "catalogue/alliances.h"
#include "catalogue/catalogue.h"
#include "catalogue/catalogue_checks.h"
#include "catalogue/coordinates.h"
#include "catalogue/leading_number.h"
#include "catalogue/memory_content_source.h"
#include "catalogue/world_map.h"
#include "questions/asked_lists.h"
#include "questions/assembly.h"
#include "questions/coordinate_questions.h"
#include "questions/general_questions.h"
#include "questions/question_start.h"
#include "questions/question_state.h"
#include "support/loaded_game.h"

namespace globequiz {
namespace {

using testing::LoadedGame;

TEST(AskedDraw, RenewsOnlyWhenFewerUnaskedRowsThanTheThresholdAreCounted) {
    for (int unasked : {10, 9}) {
        SCOPED_TRACE(unasked);
        LoadedGame game;
        AskedList list(40);
        for (int row = 1; row <= 40 - unasked; ++row)
            list.mark(row);
        const int row =
            questions::asked_draw(game.engine(), {.list = list, .total = 40, .threshold = 10});
        EXPECT_TRUE(list.marked(row));
        EXPECT_EQ(game.part<QuestionState>().searchnum, unasked);
        if (unasked == 10) {
            EXPECT_GT(row, 30);  // drawn from the ten left
            EXPECT_EQ(list.count_marked(), 31);
        } else {
            EXPECT_EQ(list.count_marked(), 1);  // cleared first
        }
    }
}

TEST(AskedDraw, ACappedDrawThatCannotSucceedAsksTheLastRowDrawnAndLeavesItUnmarked) {
    LoadedGame game;
    AskedList list(30);
    for (int row = 1; row <= 30; ++row)
        list.mark(row);
    // Renewal would clear the list, so make the threshold unreachable by an ineligible rule.
    const int row = questions::asked_draw(game.engine(), {.list = list,
                                                          .total = 30,
                                                          .threshold = 0,
                                                          .eligible = [](int) { return false; },
                                                          .capped = true});
    EXPECT_GE(row, 1);
    EXPECT_LE(row, 30);
    EXPECT_EQ(game.part<QuestionState>().whilex, questions::kDrawCap + 1);
    EXPECT_EQ(list.count_marked(), 30);
}

TEST(FlagQuestions, BothFlagTypesShareOneAskedListSoNoFlagRepeatsBeforeRenewal) {
    LoadedGame game(4);
    ASSERT_EQ(game.startup_error(), "");
    std::set<int> rows;
    // 170 flags, renewed when fewer than 10 are left: 161 questions without a repeat.
    for (int n = 0; n < 161; ++n) {
        game.ask(n % 2 == 0 ? 1 : 2);
        EXPECT_TRUE(rows.insert(game.part<QuestionState>().randomA).second) << "question " << n + 1;
    }
    EXPECT_EQ(game.part<AskedLists>().flagasked.count_unmarked(), 9);
    game.ask(2);
    EXPECT_EQ(game.part<AskedLists>().flagasked.count_marked(), 1);
}

TEST(CityQuestions, OnceEveryWidelyKnownCityWasAskedTheCityDrawsRenewAndAskAWidelyKnownOne) {
    LoadedGame game(5);
    ASSERT_EQ(game.startup_error(), "");
    QuestionState& question = game.part<QuestionState>();
    AskedLists& lists = game.part<AskedLists>();
    const Catalogue& tables = game.catalogue();
    int widely_known = 0;
    for (int r = 1; r <= tables.coordtotal; ++r) {
        if (tables.coordcitiesx[r] == "x") {
            ++widely_known;
            lists.coordcountriesasked.mark(r);
            lists.coordcitiesasked.mark(r);
            lists.citieslatitudeasked.mark(r);
        }
    }
    // The coordinate question and the two city kinds count only the cities they may ask, so
    // they renew their lists and ask a widely known city, never through the cap.
    game.ask(7);
    EXPECT_EQ(tables.coordcitiesx[question.randomA], "x");
    EXPECT_LE(question.whilex, questions::kDrawCap);
    EXPECT_EQ(lists.citieslatitudeasked.count_marked(), 1);
    int renewed = 0;
    for (int n = 0; n < 40 && renewed < 4; ++n) {
        game.ask(5);
        if (question.randomD < 3)
            continue;
        ++renewed;
        EXPECT_EQ(tables.coordcitiesx[question.randomA], "x");
        EXPECT_LE(question.whilex, questions::kDrawCap);
        const AskedList& list =
            question.randomD == 3 ? lists.coordcountriesasked : lists.coordcitiesasked;
        EXPECT_TRUE(list.marked(question.randomA));
    }
    EXPECT_EQ(renewed, 4);
    // Over several renewals every coordinate question asks a widely known city, and none twice
    // before the list renews.
    std::set<int> since_renewal;
    for (int n = 0; n < 3 * widely_known; ++n) {
        game.ask(7);
        ASSERT_EQ(tables.coordcitiesx[question.randomA], "x") << "question " << n;
        if (lists.citieslatitudeasked.count_marked() == 1)
            since_renewal.clear();
        EXPECT_TRUE(since_renewal.insert(question.randomA).second) << "question " << n;
    }
}

TEST(CoordinateQuestions, MapPositionsFollowWholeDegreesAndTheHemisphereLetter) {
    // Signed whole degrees, north and east positive: the minutes, the apostrophe or the
    // sign "º" for the degree sign and the prime meridian's "E/W" change nothing.
    struct Case {
        const char* lat;
        const char* lon;
        int north, east;
    };
    const Case cases[] = {
        {"45°00′N", "90°00′W", 45, -90},   {"46°00′S", "180°00′W", -46, -180},
        {"0°00′N", "0°00′E", 0, 0},        {"0°30′S", "0°05′E/W", 0, 0},
        {"48°51'N", "2°21'E", 48, 2},      {"48°51′N", "2°21′E", 48, 2},
        {"33°52′S", "151°12′E", -33, 151}, {"33º52′S", "151º12′E", -33, 151},
        {"1°17′N", "103°5′E", 1, 103},     {"64°08′N", "21°56′W", 64, -21},
    };
    const MapProjection& map = kMapProjection;
    for (const Case& c : cases) {
        const auto p = questions::map_position(c.lat, c.lon);
        const int east = map.scaled_longitude(std::abs(c.east));
        const int north = map.scaled_latitude(std::abs(c.north));
        EXPECT_EQ(p.x, map.prime_meridian_x + (c.east < 0 ? -east : east)) << c.lat << " " << c.lon;
        EXPECT_EQ(p.y, map.equator_y - (c.north < 0 ? -north : north)) << c.lat << " " << c.lon;
        EXPECT_EQ(p.longitude_degrees, std::abs(c.east)) << c.lon;
    }
}

// Wrong cities lie well away in longitude, whatever the hemispheres and the map's scale: the
// whole degrees times 0.83, cut to a whole number, differ by 8 or more.
TEST(CoordinateQuestions, WrongCitiesLieEightMeasuresOfLongitudeAwayOrMore) {
    struct Case {
        const char* asked;
        const char* candidate;
        bool far;
    };
    const Case cases[] = {
        {"30°00′E", "30°00′W", false},  // magnitudes compared: the other hemisphere is as near
        {"30°00′E", "40°00′E", true},   // 24 against 33
        {"30°00′E", "39°59′W", true},   // 24 against 32: exactly 8
        {"30°00′E", "38°00′E", false},  // 24 against 31: 7
        {"0°00′E/W", "10°00′E", true},  {"0°05′E/W", "9°59′W", false},
        {"180°00′W", "170°00′E", true}, {"175°00′E", "179°00′W", false},
        {"103°5′E", "93°00′E", true},  // 85 against 77
    };
    for (const Case& c : cases) {
        EXPECT_EQ(far_apart_in_longitude(questions::longitude_degrees(c.asked),
                                         questions::longitude_degrees(c.candidate)),
                  c.far)
            << c.asked << " against " << c.candidate;
    }
}

TEST(ContinentQuestions, NationsOnNoContinentArePreMarkedAndWrongContinentsWeighByTheirNations) {
    LoadedGame game(6);
    ASSERT_EQ(game.startup_error(), "");
    QuestionState& question = game.part<QuestionState>();
    AskedLists& lists = game.part<AskedLists>();
    const Catalogue& tables = game.catalogue();
    std::map<std::string, int> rows_on, offered;
    for (int r = 1; r <= tables.nationtotal; ++r)
        ++rows_on[tables.nation[r][1]];
    for (int n = 0; n < 3000; ++n) {
        game.ask(9);
        ASSERT_NE(tables.nation[question.randomA][1], "X");
        // Marked before the count; a renewal in this question cleared them with the rest.
        const bool renewed = lists.nationcontasked.count_marked() == 1;
        for (int r = 1; r <= tables.nationtotal; ++r) {
            if (tables.nation[r][1] == "X") {
                ASSERT_EQ(lists.nationcontasked.marked(r), !renewed) << n;
            }
        }
        if (question.randomD != 1)
            continue;
        for (int slot = 1; slot <= 4; ++slot) {
            if (slot != question.answer)
                ++offered[question.answers[slot]];
        }
    }
    // The continent with most nations is offered as a wrong answer more often than the one
    // with fewest.
    std::string most = "Africa", fewest = "North America";
    for (const auto& [c, count] : rows_on) {
        if (c == "X")
            continue;
        if (count > rows_on[most])
            most = c;
        if (count < rows_on[fewest])
            fewest = c;
    }
    EXPECT_GT(offered[most], offered[fewest]);
}

TEST(BorderQuestions, ANationWithSevenNeighboursGetsEachOfThemAsTheAnswer) {
    LoadedGame game(7);
    ASSERT_EQ(game.startup_error(), "");
    QuestionState& question = game.part<QuestionState>();
    // The tables, changed for this test before its questions are asked.
    Catalogue& tables = game.catalogue_to_fill();
    // Leave one nation with neighbours: seven of them, all names of other rows.
    const int target = 1;
    for (int r = 1; r <= tables.nationtotal; ++r) {
        if (r != target)
            tables.nation[r][2] = "N";
    }
    for (int cell = 2; cell <= 8; ++cell)
        tables.nation[target][cell] = tables.nation[cell + 10][0];
    std::map<std::string, int> answers;
    for (int n = 0; n < 700; ++n) {
        game.ask(10);
        ASSERT_EQ(question.randomA, target);
        ++answers[question.answers[question.answer]];
        for (int slot = 1; slot <= 4; ++slot) {
            if (slot == question.answer)
                continue;
            for (int cell = 2; cell <= 8; ++cell)
                EXPECT_NE(question.answers[slot], tables.nation[target][cell]);
        }
    }
    EXPECT_EQ(answers.size(), 7u);
    for (const auto& [name, count] : answers)
        EXPECT_GT(count, 50) << name;
}

// Within one game no row comes up twice, in any wording, even where its asked list renews
// during the game and the rows asked earlier in it are unmarked again.
TEST(WorldCupQuestions, NoTournamentComesUpTwiceInAGameAcrossARenewal) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        LoadedGame game(seed);
        ASSERT_EQ(game.startup_error(), "");
        QuestionState& question = game.part<QuestionState>();
        AskedLists& lists = game.part<AskedLists>();
        const Catalogue& tables = game.catalogue();
        forget_game_questions(question);
        // Earlier games asked all but five tournaments: the third of this game renews the list.
        for (int r = 6; r <= tables.worldcuptotal; ++r)
            lists.worldcupasked.mark(r);
        std::set<int> rows;
        std::set<std::string> texts;
        bool renewed = false;
        while (rows.size() < 10) {
            const int marked = lists.worldcupasked.count_marked();
            game.ask_in_game(11);
            renewed = renewed || lists.worldcupasked.count_marked() < marked;
            if (question.randomD < 3)
                continue;  // an Olympic question
            ASSERT_TRUE(rows.insert(question.randomA).second)
                << "seed " << seed << ": tournament " << question.randomA
                << " again: " << question.questiontext;
            EXPECT_TRUE(texts.insert(question.questiontext).second) << question.questiontext;
        }
        EXPECT_TRUE(renewed);
    }
}

TEST(WorldCupQuestions, NoTournamentIsAskedAgainBeforeFewerThanFourAreLeft) {
    LoadedGame game(5);
    ASSERT_EQ(game.startup_error(), "");
    const QuestionState& question = game.part<QuestionState>();
    std::set<int> since_renewal;
    int renewals = 0;
    for (int n = 0; n < 2000; ++n) {
        game.ask(11);
        if (question.randomD < 3)
            continue;  // an Olympic question
        if (question.searchnum < 4) {
            // Renewed: most of the 19 tournaments had come up (a kind leaves out the few
            // whose text would give the answer away).
            EXPECT_GE(since_renewal.size(), 10u);
            since_renewal.clear();
            ++renewals;
        }
        EXPECT_TRUE(since_renewal.insert(question.randomA).second)
            << "tournament " << question.randomA << " asked again after " << since_renewal.size();
    }
    EXPECT_GT(renewals, 20);
}

TEST(WorldCupQuestions, AFinalScoreReadsTrueForFinalsWonInPlayAndOnPenalties) {
    LoadedGame game(11);
    ASSERT_EQ(game.startup_error(), "");
    const QuestionState& question = game.part<QuestionState>();
    std::set<std::string> texts;
    for (int n = 0; n < 3000; ++n) {
        game.ask(11);
        texts.insert(question.questiontext);
    }
    // 1994, 2006 and 2022 were drawn after extra time and settled by a shoot-out. (A final
    // the host played, as in 1998, is never asked this way: the answer would name the host.)
    for (const char* text :
         {"Argentina beat France on penalties after a 3–3 draw to win which Football World Cup?",
          "Brazil beat Italy on penalties after a 0–0 draw to win which Football World Cup?",
          "Spain beat the Netherlands 1–0 to win which Football World Cup?"}) {
        EXPECT_TRUE(texts.count(text)) << text;
    }
    EXPECT_FALSE(texts.count("Argentina beat France 3–3 to win which Football World Cup?"));
}

TEST(AllianceQuestions, RenewalLimitsCountMarksOfBothTypes) {
    LoadedGame game(8);
    ASSERT_EQ(game.startup_error(), "");
    QuestionState& question = game.part<QuestionState>();
    AskedLists& lists = game.part<AskedLists>();
    const Catalogue& tables = game.catalogue();
    // Security Council, member questions: limit 2, five members.
    std::vector<int> marks_after;
    for (int n = 0; n < 3000 && marks_after.size() < 8; ++n) {
        game.ask(13);
        if (question.randomD == 3)
            marks_after.push_back(lists.allyperunasked.count_marked());
    }
    EXPECT_EQ(marks_after, (std::vector<int>{1, 2, 3, 1, 2, 3, 1, 2}));
    // A non-member question's mark counts towards the member question's limit.
    lists.allyperunasked.clear();
    int non_member = 0;
    for (int n = 0; n < 3000 && non_member == 0; ++n) {
        game.ask(14);
        if (question.randomD == 3)
            non_member = question.randomA;
    }
    ASSERT_NE(non_member, 0);
    EXPECT_TRUE(lists.allyperunasked.marked(non_member));
    EXPECT_EQ(tables.allyperun[non_member], "N");
    EXPECT_EQ(lists.allyperunasked.count_marked(), 1);
}

// The loader's verdict on alliances.tsv as the state now holds it.
std::optional<LoadError> alliance_check(const Catalogue& s) {
    std::vector<tsv::ColumnSpec> columns{{"allyname"}};
    std::string text = "allyname";
    for (const AllianceColumn& a : kAlliances) {
        columns.push_back({a.column});
        text += "\t" + std::string(a.column);
    }
    text += '\n';
    for (int row = 1; row <= s.allytotal; ++row) {
        text += s.allyname[row];
        for (const AllianceColumn& a : kAlliances)
            text += "\t" + (s.*a.members)[row];
        text += '\n';
    }
    MemoryContentSource content;
    content.set("alliances.tsv", text);
    loading::TableFile file;
    if (auto problem = loading::open_table(content, "alliances.tsv", columns, s.allytotal, file))
        return problem;
    return loading::alliance_columns(file);
}

// For every alliance and both question types: with as few rows of the asked side as the
// loader lets through, the draw always finds one; with one row fewer, which the loader
// refuses, the draw finds none and the engine stops, naming the type and the draw.
TEST(AllianceQuestions, TheLoaderAsksForJustTheRowsEachDrawNeeds) {
    for (std::size_t k = 0; k < kAlliances.size(); ++k) {
        const AllianceColumn& alliance = kAlliances[k];
        for (const bool members_asked : {true, false}) {
            const int type = members_asked ? 13 : 14;
            const int limit = members_asked ? alliance.member_limit : alliance.non_member_limit;
            for (const int rows : {limit + 1, limit}) {
                SCOPED_TRACE(std::string(alliance.column) + ", type " + std::to_string(type) +
                             ", " + std::to_string(rows) + " rows asked about");
                LoadedGame game(11);
                ASSERT_EQ(game.startup_error(), "");
                QuestionState& question = game.part<QuestionState>();
                Catalogue& tables = game.catalogue_to_fill();
                // The first `rows` rows are on the asked side, the others on the other side.
                const std::string asked_side = members_asked ? "Y" : "N";
                const std::string other_side = members_asked ? "N" : "Y";
                Column& members = tables.*alliance.members;
                for (int row = 1; row <= tables.allytotal; ++row)
                    members[static_cast<std::size_t>(row)] = row <= rows ? asked_side : other_side;
                const auto verdict = alliance_check(tables);
                const bool refused =
                    verdict && verdict->message.starts_with(std::string(alliance.column) + " has");
                EXPECT_EQ(refused, rows == limit) << (verdict ? verdict->text() : "accepted");

                // Three rounds of the asked rows, each of this alliance's questions marking one.
                int asked = 0;
                for (int n = 0; n < 3000 && asked < 3 * (rows + 1) && !game.engine().error(); ++n) {
                    game.ask(type);
                    asked += question.randomD == static_cast<int>(k) + 1 ? 1 : 0;
                }
                if (rows == limit) {
                    ASSERT_TRUE(game.engine().error());
                    EXPECT_EQ(*game.engine().error(),
                              "question type " + std::to_string(type) +
                                  ": the draw of the row to ask found nothing in 1000000 draws; "
                                  "the content tables leave it no way out");
                    EXPECT_FALSE(game.host().next_due());
                } else {
                    EXPECT_FALSE(game.engine().error()) << *game.engine().error();
                    EXPECT_EQ(asked, 3 * (rows + 1));
                }
            }
        }
    }
}

TEST(GeneralKnowledge, RomanNumeralsAndLeadingNumbers) {
    LoadedGame game;
    ASSERT_EQ(game.startup_error(), "");
    const std::pair<int, const char*> numerals[] = {
        {182, "CLXXXII"}, {1000, "M"}, {4999, "MMMMCMXCIX"}, {1994, "MCMXCIV"}, {444, "CDXLIV"}};
    for (const auto& [n, text] : numerals)
        EXPECT_EQ(questions::roman_numeral(game.catalogue(), n), text) << n;
    // The loader and the generators read numbers alike: what the loader accepts as a
    // number is the number a question asks with.
    const std::pair<const char*, std::optional<int>> numbers[] = {
        {"1,000", 1},       {"  42", 42},
        {"7 seas", 7},      {"x", std::nullopt},
        {"", std::nullopt}, {"123456789", 123456789},
        {"0012", 12},       {"1234567890", std::nullopt}};
    for (const auto& [text, n] : numbers)
        EXPECT_EQ(leading_number(text), n) << text;
}

}  // namespace
}  // namespace globequiz
