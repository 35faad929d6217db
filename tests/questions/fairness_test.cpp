// No wrong answer on screen is also right. For every question shown, the right answers are
// worked out afresh from the catalogue: every row of the kind's table that gives the same
// question (the same text, and the same picture where one is shown) contributes its answer;
// then no wrong answer may name the same thing as any of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/fairness.h"
#include "names/piece_names.h"
#include "questions/general_questions.h"
#include "questions/names_in_text.h"
#include "questions/question_state.h"
#include "questions/wording_support.h"
#include "support/loaded_game.h"

namespace globequiz {
namespace {

int kind_of(const testing::QuestionView& s, int type) {
    switch (type) {
        case 1:
        case 2:
        case 7:
        case 8:
        case 10:
            return 1;
        default:
            return s.question.randomD;
    }
}

// The answer that row r is right with, for a question of this kind about it.
std::string answer_of(const testing::QuestionView& s, int type, int kind, int r) {
    switch (type) {
        case 1:
        case 2:
            return s.tables.flagname[r];
        case 3:
            return (kind == 1   ? s.tables.landmarkcity
                    : kind == 2 ? s.tables.landmarkname
                                : s.tables.landmarkcountry)[r];
        case 4:
            return (kind == 1   ? s.tables.personborn
                    : kind == 2 ? s.tables.personcity
                                : s.tables.personcountry)[r];
        case 5:
            if (kind == 1)
                return s.tables.capitalscountry[r];
            if (kind == 2)
                return s.tables.capitalsname[r];
            return kind == 3 ? s.tables.coordcountries[r] : s.tables.coordcities[r];
        case 6:
            return kind == 1 ? s.tables.currency[r] : s.tables.currencycountry[r];
        case 7:
            return s.tables.coordcities[r];
        case 8:
            return s.tables.shapename[r];
        case 9:
            return s.tables.nation[r][1];
        case 11:
            if (kind == 1)
                return s.tables.olympiccityname[r];
            if (kind == 2)
                return s.tables.olympiccountryname[r];
            if (kind == 3)
                return s.tables.worldcup[r][2];
            if (kind == 5)
                return s.tables.worldcup[r][1];
            if (kind == 7)
                return s.tables.worldcup[r][0] + " in " +
                       questions::in_sentence(s.tables.worldcup[r][1],
                                              questions::NameKind::country);
            return s.tables.worldcup[r][0];
        case 12:
            return kind == 1 ? s.tables.studydescription[r] : s.tables.studyname[r];
        default:
            if (kind == 1)
                return s.tables.randommany[r][1];
            if (kind == 2)
                return s.tables.planets[r][1];
            if (kind == 3)
                return s.tables.random[r][2];
            if (kind == 4)
                return s.tables.randomgen[r][1];
            return s.tables.randomwhat[r][1];
    }
}

const Column& alliance_column(const testing::QuestionView& s, int kind) {
    const Column* columns[] = {&s.tables.allyopec, &s.tables.allynato, &s.tables.allyperun,
                               &s.tables.allyeu,   &s.tables.allyarab, &s.tables.allyasean,
                               &s.tables.allygoe};
    return *columns[kind - 1];
}

// The answers of the reviewed table that are right as well for the row named `row`.
std::set<std::string> also_right_answers(const testing::QuestionView& s, const std::string& column,
                                         const std::string& row) {
    std::set<std::string> also;
    for (int r = 1; r <= s.tables.alsorighttotal; ++r) {
        if (s.tables.alsorightcolumn[r] == column && s.tables.alsorightrow[r] == row)
            also.insert(s.tables.alsorightanswer[r]);
    }
    return also;
}

// Every answer that is right for the question on show.
std::vector<std::string> right_answers(const testing::QuestionView& s, const View& v, int type,
                                       int kind) {
    std::vector<std::string> right;
    if (type == 9 && kind != 1) {
        // About a continent: the nations not on it (kind 2) or on it (kind 3).
        const std::string& continent = s.tables.nation[s.question.randomA][1];
        for (int r = 1; r <= s.tables.nationtotal; ++r) {
            // A nation with land across a sea on the continent is on it as well.
            const bool on =
                s.tables.nation[r][1] == continent ||
                also_right_answers(s, "continent", s.tables.nation[r][0]).count(continent);
            if (s.tables.nation[r][1] != "X" && on == (kind == 3))
                right.push_back(s.tables.nation[r][0]);
        }
        return right;
    }
    if (type == 13 || type == 14) {
        const Column& members = alliance_column(s, v.picture(piece::emblemsx) - 1);
        for (int r = 1; r <= s.tables.allytotal; ++r) {
            if (members[r] == (type == 13 ? "Y" : "N"))
                right.push_back(s.tables.allyname[r]);
        }
        return right;
    }
    if (type == 15 && kind == 5)
        return {questions::roman_numeral(s.tables, s.question.randomA)};
    const int rows = testing::rows_of(s.tables, type, kind);
    for (int r = 1; r <= rows; ++r) {
        if (type == 15 && kind == 2 && r == 3)
            continue;  // the Earth's row is no question
        if (testing::matching_wording(type, kind, testing::values_for(s.tables, type, kind, r),
                                      s.question.questiontext) < 0)
            continue;
        // The picture must be the same too, or one too much alike to tell apart.
        if ((type == 1 || type == 2) && r != v.picture(piece::FlagsloadMov) &&
            !flags_look_alike(s.tables.flagname[r],
                              s.tables.flagname[v.picture(piece::FlagsloadMov)])) {
            continue;
        }
        if (type == 3 && r != v.picture(piece::LandmarksloadMov) &&
            !landmarks_look_alike(s.tables.landmarkname[r],
                                  s.tables.landmarkname[v.picture(piece::LandmarksloadMov)])) {
            continue;
        }
        if (type == 8 && r != v.picture(piece::Shapes))
            continue;
        if (type == 10) {
            // Every neighbour of the nation asked, and every nation that lists it as one.
            for (int cell = 2; cell <= 8; ++cell) {
                if (s.tables.nation[r][cell] != "N")
                    right.push_back(s.tables.nation[r][cell]);
            }
            for (int other = 1; other <= s.tables.nationtotal; ++other) {
                for (int cell = 2; cell <= 8; ++cell) {
                    if (s.tables.nation[other][cell] == s.tables.nation[r][0])
                        right.push_back(s.tables.nation[other][0]);
                }
            }
            continue;
        }
        right.push_back(answer_of(s, type, kind, r));
        // The reviewed answers also right for the row, and the countries and cities that
        // share a city's name.
        const std::string* key = type == 4 && kind == 3   ? &s.tables.personname[r]
                                 : type == 3 && kind != 2 ? &s.tables.landmarkname[r]
                                 : type == 9              ? &s.tables.nation[r][0]
                                                          : nullptr;
        const char* column = type == 4   ? "personcountry"
                             : type == 3 ? (kind == 1 ? "landmarkcity" : "landmarkcountry")
                                         : "continent";
        if (key) {
            for (const std::string& also : also_right_answers(s, column, *key))
                right.push_back(also);
        }
        if (type == 11 && kind <= 2) {
            // The Games of the other season in the same year.
            for (int other = 1; other <= s.tables.olympiccitytotal; ++other) {
                if (s.tables.olympicdate[other] == s.tables.olympicdate[r])
                    right.push_back(answer_of(s, type, kind, other));
            }
        }
        if (type == 5 && (kind == 3 || kind == 4)) {
            for (int h = 1; h <= s.tables.homonymtotal; ++h) {
                if (kind == 3 && s.tables.homonymcity[h] == s.tables.coordcities[r])
                    right.push_back(s.tables.homonymcountry[h]);
                if (kind == 4 && s.tables.homonymcountry[h] == s.tables.coordcountries[r])
                    right.push_back(s.tables.homonymcity[h]);
            }
        }
    }
    if (type == 15 && kind == 1) {
        // Another text of the same number is the same answer.
        const std::string correct = s.question.answers[s.question.answer];
        for (int r = 1; r <= s.tables.randommanytotal; ++r) {
            if (std::atoi(s.tables.randommany[r][1].c_str()) == std::atoi(correct.c_str()))
                right.push_back(s.tables.randommany[r][1]);
        }
    }
    return right;
}

// Whether a part of the answer (parts are joined by "/") stands in the text as a whole word.
bool names_whole(const std::string& text, const std::string& answer) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = answer.find('/', start);
        const std::string part = answer.substr(start, slash - start);
        for (std::size_t at = text.find(part); at != std::string::npos;
             at = text.find(part, at + 1)) {
            const std::size_t end = at + part.size();
            const auto letter = [&](std::size_t i) {
                return std::isalnum(static_cast<unsigned char>(text[i])) != 0;
            };
            if ((at == 0 || !letter(at - 1)) && (end == text.size() || !letter(end)))
                return true;
        }
        if (slash == std::string::npos)
            return false;
        start = slash + 1;
    }
}

// Asks `rounds` questions of each type in `types`, for each seed, and returns every wrong
// answer shown that is also right, described.
std::set<std::string> faults_shown(std::initializer_list<std::uint64_t> seeds,
                                   std::initializer_list<int> types, int rounds,
                                   bool expert = false) {
    std::set<std::string> faults;
    for (std::uint64_t seed : seeds) {
        testing::LoadedGame game(seed);
        EXPECT_EQ(game.startup_error(), "");
        game.part<QuestionState>().expertquestions = expert;
        const QuestionState& question = game.part<QuestionState>();
        const testing::QuestionView s = game.question_view();
        for (int round = 0; round < rounds; ++round) {
            for (int type : types) {
                game.ask(type);
                const int kind = kind_of(s, type);
                const auto right = right_answers(s, game.view(), type, kind);
                const std::string& correct = question.answers[question.answer];
                // A pair may be shown by one of its places.
                if (std::none_of(right.begin(), right.end(),
                                 [&](const std::string& r) { return same_answer(correct, r); })) {
                    faults.insert("type " + std::to_string(type) + " kind " + std::to_string(kind) +
                                  ": the correct answer is not among the right ones: " +
                                  question.questiontext);
                }
                // No answer stands out by its form alone: a pair of places, or a year before
                // Christ, is never the only one of its form among the four.
                for (const auto& [form, of_form] :
                     {std::pair<const char*, std::function<bool(const std::string&)>>{
                          "a pair of places",
                          [&](const std::string& a) {
                              // A final is named by its year and all its hosts.
                              return a.find('/') != std::string::npos ||
                                     (type == 11 && kind != 7 &&
                                      a.find(" and ") != std::string::npos);
                          }},
                      {"a year before Christ",
                       [](const std::string& a) { return a.ends_with(" BC"); }}}) {
                    int count = 0;
                    for (int slot = 1; slot <= 4; ++slot)
                        count += of_form(question.answers[slot]);
                    if (count == 1) {
                        faults.insert("type " + std::to_string(type) + " kind " +
                                      std::to_string(kind) + ": \"" + question.questiontext +
                                      "\" shows one answer that is " + form);
                    }
                }
                // The text never names its answer: as a whole word, nor by the rule's words
                // (a general question's own wrong answers may share its words: "Vitamin").
                if (names_whole(question.questiontext, correct) ||
                    (!(type == 15 && kind == 4) && gives_away(question.questiontext, correct))) {
                    faults.insert("type " + std::to_string(type) + " kind " + std::to_string(kind) +
                                  ": \"" + question.questiontext + "\" gives away \"" + correct +
                                  "\"");
                }
                for (int slot = 1; slot <= 4; ++slot) {
                    if (slot == question.answer)
                        continue;
                    for (const std::string& r : right) {
                        if (same_answer(question.answers[slot], r)) {
                            faults.insert("type " + std::to_string(type) + " kind " +
                                          std::to_string(kind) + ": \"" + question.questiontext +
                                          "\" offers \"" + question.answers[slot] +
                                          "\", also right as \"" + r + "\"");
                        }
                    }
                }
            }
        }
    }
    return faults;
}

TEST(Fairness, NoWrongAnswerOnScreenIsAlsoRight) {
    for (const std::string& fault :
         faults_shown({11u, 12u}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 250))
        ADD_FAILURE() << fault;
}

// Expert questions draw wrong answers near the right one, where second right answers and
// give-aways lie closest: every rule holds for every type with them on.
TEST(Fairness, NoWrongAnswerOnScreenIsAlsoRightWithExpertQuestions) {
    for (const std::string& fault : faults_shown(
             {13u, 14u}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 250, /*expert=*/true))
        ADD_FAILURE() << fault;
    for (const std::string& fault : faults_shown({22u}, {5}, 3000, /*expert=*/true))
        ADD_FAILURE() << fault;
}

// City questions meet a shared city name seldom; many of them show every one of them.
TEST(Fairness, ACityNameSharedByCountriesNeverMakesASecondRightAnswer) {
    for (const std::string& fault : faults_shown({21u}, {5}, 4000))
        ADD_FAILURE() << fault;
}

TEST(Fairness, TheReviewedListsNameRealRowsAndOverlapsAreFound) {
    testing::LoadedGame game;
    ASSERT_EQ(game.startup_error(), "");
    const Catalogue& tables = game.catalogue();
    int look_alike_pairs = 0;
    for (int a = 1; a <= tables.flagtotal; ++a) {
        for (int b = a + 1; b <= tables.flagtotal; ++b)
            look_alike_pairs += flags_look_alike(tables.flagname[a], tables.flagname[b]);
    }
    // Every listed pair names two flags of the table, but for Chad's three: Chad is not
    // among the flags.
    EXPECT_EQ(look_alike_pairs, 31);
    int look_alike_landmarks = 0;
    for (int a = 1; a <= tables.landmarktotal; ++a) {
        for (int b = a + 1; b <= tables.landmarktotal; ++b)
            look_alike_landmarks +=
                landmarks_look_alike(tables.landmarkname[a], tables.landmarkname[b]);
    }
    EXPECT_EQ(look_alike_landmarks, 5);
    EXPECT_TRUE(flags_look_alike("Iceland", "Norway"));
    EXPECT_TRUE(landmarks_look_alike("Blue Mosque", "Hagia Sophia"));
    EXPECT_FALSE(landmarks_look_alike("Blue Mosque", "Taj Mahal"));
    EXPECT_TRUE(flags_look_alike("Chad", "Romania"));
    EXPECT_TRUE(flags_look_alike("Monaco", "Indonesia"));
    EXPECT_FALSE(flags_look_alike("Monaco", "Poland"));
    const struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {{"Argentina/Brazil", "Brazil", true},
                 {"Brazil", "Argentina/Brazil", true},
                 {"Canada/United States", "Mexico", false},
                 {"Germany", "West Germany", true},
                 {"West Germany", "Germany", false},
                 {"Russia", "Soviet Union", true},
                 {"Soviet Union", "Russia", false},
                 {"Cortina d'Ampezzo", "Milan and Cortina d'Ampezzo", true},
                 {"Milan and Cortina d'Ampezzo", "Cortina d'Ampezzo", true},
                 {"Niger", "Nigeria", false},
                 {"Guinea", "Guinea-Bissau", false}};
    // (shown, correct)
    for (const auto& c : cases)
        EXPECT_EQ(same_answer(c.a, c.b), c.same) << c.a << " where " << c.b << " is right";
}

TEST(Fairness, AQuestionGivesAwayAnAnswerItNamesByWordAdjectiveOrStem) {
    const struct {
        const char* text;
        const char* answer;
        bool gives_away;
    } cases[] = {
        {"Mexico City is in which of the following countries?", "Mexico", true},
        {"Which of the following cities is the capital of Mexico?", "Mexico City", true},
        {"In which city was the nurse, Florence Nightingale, born?", "Florence", true},
        {"The Indian independence leader, Mahatma Gandhi, was born where?", "India", true},
        {"The Chinese communist leader, Mao Zedong, was born where?", "China", true},
        {"In which city was the Roman general, Julius Caesar, born?", "Rome", true},
        {"Tunis is the capital of which country?", "Tunisia", true},
        {"Which nation borders South Sudan?", "Sudan", true},
        {"Which nation borders Guinea-Bissau?", "Guinea", true},
        {"The US president, Barack Obama, was born in which country?", "United States", true},
        {"The British prime minister, Winston Churchill, was born where?", "United Kingdom", true},
        {"In which country is the famous world landmark, Great Wall of China?", "China/Nepal",
         true},
        {"Which of these countries is a member of the Arab League?", "United Arab Emirates", true},
        {"The nation of South Africa lies in which continent?", "Africa", true},
        {"Which nation lies on the African continent?", "Central African Republic", true},
        // Words that name nothing alone, and names that only look alike.
        {"Which is a permanent member of the United Nations Security Council?", "United States",
         false},
        {"Which nation borders Austria?", "Australia", false},
        {"Which of these nations borders with Iran?", "Iraq", false},
        {"In which year was the composer, W. A. Mozart, born?", "1756", false},
        {"How many sides does a hexagon have?", "6", false},
        {"The South American independence leader, Simón Bolívar, was born where?", "Venezuela",
         false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gives_away(c.text, c.answer), c.gives_away) << c.text << " / " << c.answer;
}

// A state is no answer about a year it did not exist in: West Germany in 2014, Germany in
// 1974, the Soviet Union in 2000, Russia in 1976.
TEST(Fairness, AStateIsOfferedOnlyForTheYearsItExisted) {
    const struct {
        const char* state;
        int year;
        bool existed;
    } cases[] = {
        {"West Germany", 1954, true}, {"West Germany", 1990, true},  {"West Germany", 2014, false},
        {"Germany", 1936, true},      {"Germany", 1974, false},      {"Germany", 2014, true},
        {"Soviet Union", 1980, true}, {"Soviet Union", 2000, false}, {"Russia", 1976, false},
        {"Russia", 2018, true},       {"Yugoslavia", 1984, true},    {"Yugoslavia", 1998, false},
        {"Croatia", 1962, false},     {"Brazil", 1950, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(existed_in(c.state, c.year), c.existed) << c.state << " in " << c.year;
}

TEST(Fairness, TwoSidesOfARowNamedFromOneStemGiveEachOtherAway) {
    const struct {
        const char* text;
        const char* answer;
        bool alike;
    } cases[] = {
        // A field of study and what it studies, either way round.
        {"spiders and other arachnids", "arachnology", true},
        {"What is volcanology a study of?", "volcanoes", true},
        {"genes and heredity", "genetics", true},
        {"crime and criminals", "criminology", true},
        {"the larynx and its diseases", "laryngology", true},
        {"museums", "museology", true},
        {"diet and nutrition for health", "dietetics", true},
        {"myths", "mythology", true},
        // A currency named after its country, a capital named like it.
        {"Which monetary unit does Bolivia use?", "boliviano", true},
        {"Afghanistan", "afghani", true},
        {"Brazil", "Brasília", true},
        {"Which of these cities is the capital of Algeria?", "Algiers", true},
        {"Santo Domingo", "Dominican Republic", true},
        {"Mexico City", "Mexico", true},  // as the give-away rule had it
        // Names and words that only share a few letters.
        {"insects", "entomology", false},
        {"the heart and its diseases", "cardiology", false},
        {"Sweden", "krona", false},
        {"Mali", "Bamako", false},
        {"Malta", "Valletta", false},
        {"Belize", "Belmopan", false},
        {"Maldives", "Malé", false},
        {"Paraguay", "Paris", false},
        {"Canada", "Canberra", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(named_alike(c.text, c.answer), c.alike) << c.text << " / " << c.answer;
}

// The fields of study, currencies and capitals named from their answer are never asked in
// the direction that shows both; the rest still are.
TEST(Fairness, NoStudyCurrencyOrCapitalIsAskedBesideTheAnswerItIsNamedFrom) {
    testing::LoadedGame game(12);
    ASSERT_EQ(game.startup_error(), "");
    const Catalogue& tables = game.catalogue();
    const QuestionState& question = game.part<QuestionState>();
    int studies_held_back = 0;
    std::string held_back;
    for (int r = 1; r <= tables.studytotal; ++r) {
        if (named_alike(tables.studyname[r], tables.studydescription[r])) {
            ++studies_held_back;
            held_back += " " + tables.studyname[r];
        }
    }
    for (int r = 1; r <= tables.currencytotal; ++r) {
        if (named_alike(tables.currencycountry[r], tables.currency[r]))
            held_back += " " + tables.currency[r];
    }
    for (int r = 1; r <= tables.capitalstotal; ++r) {
        if (named_alike(tables.capitalscountry[r], tables.capitalsname[r]))
            held_back += " " + tables.capitalsname[r];
    }
    std::cout << "held back:" << held_back << "\n";
    EXPECT_GE(studies_held_back, 18);
    EXPECT_LE(studies_held_back, 30);
    std::map<int, int> asked;
    for (int round = 0; round < 600; ++round) {
        for (int type : {5, 6, 12}) {
            game.ask(type);
            if (type == 5 && question.randomD > 2)
                continue;
            ++asked[type];
            const std::string& correct = question.answers[question.answer];
            EXPECT_FALSE(named_alike(question.questiontext, correct))
                << question.questiontext << " / " << correct;
        }
    }
    EXPECT_GT(asked[5], 200);
    EXPECT_GT(asked[6], 500);
    EXPECT_GT(asked[12], 500);
}

}  // namespace
}  // namespace globequiz
