// What a well-read player checks: no stale fact, no answer given away by its own question, no
// second right answer on screen, and sentences that read as English. Each rule runs over the
// shipped content, through the real generators.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/fairness.h"
#include "catalogue/leading_number.h"
#include "questions/names_in_text.h"
#include "questions/question_state.h"
#include "questions/wording_support.h"
#include "support/loaded_game.h"

namespace globequiz {
namespace {

namespace fs = std::filesystem;

std::string read_text(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> members(const Catalogue& s, const Column& column) {
    std::vector<std::string> names;
    for (int r = 1; r <= s.allytotal; ++r) {
        if (column[r] == "Y")
            names.push_back(s.allyname[r]);
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(TrustedFacts, TheGroupOfSevenHasItsSevenMembersAndNoWordingCallsItOtherwise) {
    testing::LoadedGame game;
    ASSERT_EQ(game.startup_error(), "");
    const Catalogue& tables = game.catalogue();
    EXPECT_EQ(members(tables, tables.allygoe),
              (std::vector<std::string>{"Canada", "France", "Germany", "Italy", "Japan",
                                        "United Kingdom", "United States"}));
    int g7_wordings = 0;
    for (const auto& w : testing::kWordings) {
        const std::string text = w.text;
        EXPECT_EQ(text.find("G8"), std::string::npos) << text;
        EXPECT_EQ(text.find("wealthiest"), std::string::npos) << text;
        EXPECT_EQ(text.find("eight"), std::string::npos) << text;
        if (w.kind == 7 && (w.type == 13 || w.type == 14)) {
            EXPECT_NE(text.find("G7 (Group of Seven)"), std::string::npos) << text;
            ++g7_wordings;
        }
    }
    EXPECT_EQ(g7_wordings, 5);
}

// Many countries use a currency they did not issue (the rand in Lesotho, the euro in
// Montenegro): no wording claims a currency is a country's own.
TEST(TrustedFacts, NoCurrencyWordingCallsTheCurrencyTheCountrysOwn) {
    int currency_wordings = 0;
    for (const auto& w : testing::kWordings) {
        if (w.type != 6)
            continue;
        ++currency_wordings;
        const std::string text = w.text;
        for (const char* claim : {"native", "own currency", "national currency", "issues"})
            EXPECT_EQ(text.find(claim), std::string::npos) << text;
    }
    EXPECT_EQ(currency_wordings, 9);
}

TEST(TrustedFacts, EveryTableSaysUpToWhenItsFactsHoldAndTheAboutTextSaysSoToo) {
    const fs::path assets(GLOBEQUIZ_ASSETS_DIR);
    const std::string sources = read_text(assets / "content" / "SOURCES.md");
    const auto as_of = sources.find("## Facts as of");
    ASSERT_NE(as_of, std::string::npos);
    const std::string section = sources.substr(as_of);
    for (const auto& entry : fs::directory_iterator(assets / "content")) {
        if (entry.path().extension() != ".tsv")
            continue;
        const std::string name = "`" + entry.path().filename().string() + "`";
        const auto at = section.find(name);
        ASSERT_NE(at, std::string::npos) << name << " has no \"as of\" line";
        // Its line names a date (a year at least), or says why none is needed.
        const std::string line = section.substr(at, section.find('\n', at) - at);
        EXPECT_TRUE(line.find(" 20") != std::string::npos ||
                    line.find("never change") != std::string::npos)
            << line;
    }
    const std::string about = read_text(assets / "about.txt");
    const auto line = about.find("Facts as of ");
    ASSERT_NE(line, std::string::npos);
    const std::string facts = about.substr(line, about.find('\n', line) - line);
    for (const char* needle : {"December 2026", "2022", "February 2026"})
        EXPECT_NE(facts.find(needle), std::string::npos) << facts;
}

TEST(TrustedFacts, AHostThatWasRenamedIsShownAsNamedNowWithItsOldNameBeside) {
    testing::LoadedGame game;
    ASSERT_EQ(game.startup_error(), "");
    const Catalogue& tables = game.catalogue();
    int found = 0;
    for (int r = 27; r <= tables.olympiccitytotal; ++r) {
        if (tables.olympicdate[r] == "1960") {
            EXPECT_EQ(tables.olympiccityname[r], "Palisades Tahoe (Squaw Valley)");
            ++found;
        }
    }
    EXPECT_EQ(found, 1);
}

TEST(TrustedWording, QuestionsEndAsQuestionsAndCarryNoTypos) {
    for (const auto& w : testing::kWordings) {
        const std::string text = w.text;
        // Only a request ("Name the ...", "Choose the ...") ends with a full stop.
        const bool request = text.starts_with("Name ") || text.starts_with("Choose ");
        if (text.back() != '}') {  // a text of the table's own, with its own mark
            EXPECT_EQ(text.back(), request ? '.' : '?') << text;
        }
        for (const char* typo : {"theses", "a NOT", "The ASEAN", "the ASEAN", "  ", " ,", " ?"})
            EXPECT_EQ(text.find(typo), std::string::npos) << text;
        // The landmark pictures are drawings: no wording calls them photographs.
        if (w.type == 3) {
            EXPECT_EQ(text.find("photo"), std::string::npos) << text;
        }
    }
}

TEST(TrustedWording, NamesTakeTheirArticleInsideASentenceAndACapitalAtItsStart) {
    using questions::NameKind;
    const struct {
        const char* name;
        NameKind kind;
        bool opens;
        const char* written;
    } cases[] = {
        {"United States", NameKind::country, false, "the United States"},
        {"United States", NameKind::country, true, "The United States"},
        {"Netherlands", NameKind::country, false, "the Netherlands"},
        {"Gambia", NameKind::country, false, "the Gambia"},
        {"Czech Republic", NameKind::country, true, "The Czech Republic"},
        {"France", NameKind::country, true, "France"},
        {"South Korea/Japan", NameKind::country, false, "South Korea and Japan"},
        {"krona", NameKind::currency, false, "the krona"},
        {"euro", NameKind::currency, true, "The euro"},
        {"entomology", NameKind::plain, true, "Entomology"},
        {"kiwi", NameKind::plain, false, "kiwi"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(questions::in_sentence(c.name, c.kind, c.opens), c.written) << c.name;
}

// Over seeded games of every type: a country that takes "the" has it wherever a question
// names it, a currency has it too, and no answer button carries an article.
TEST(TrustedWording, EveryQuestionWritesItsNamesAsASentenceDoesAndButtonsBare) {
    const char* with_the[] = {
        "United States", "United Kingdom", "Netherlands",          "Philippines", "Gambia",
        "Bahamas",       "Czech Republic", "United Arab Emirates", "Maldives"};
    testing::LoadedGame game(31);
    ASSERT_EQ(game.startup_error(), "");
    const QuestionState& question = game.part<QuestionState>();
    const Catalogue& tables = game.catalogue();
    int named = 0;
    int currencies = 0;
    for (int round = 0; round < 300; ++round) {
        for (int type = 1; type <= 15; ++type) {
            game.ask(type);
            const std::string& text = question.questiontext;
            for (const char* country : with_the) {
                for (auto at = text.find(country); at != std::string::npos;
                     at = text.find(country, at + 1)) {
                    ++named;
                    const std::string before = text.substr(at >= 4 ? at - 4 : 0, at >= 4 ? 4 : at);
                    EXPECT_TRUE(before == "the " || before == "The ") << text;
                }
            }
            if (type == 6 && question.randomD == 2) {
                ++currencies;
                EXPECT_NE(text.find("the " + tables.currency[question.randomA]), std::string::npos)
                    << text;
            }
            for (int slot = 1; slot <= 4; ++slot) {
                const std::string& answer = question.answers[slot];
                for (const char* country : with_the) {
                    EXPECT_NE(answer, "the " + std::string(country));
                    EXPECT_NE(answer, "The " + std::string(country));
                }
                if (type == 6) {
                    EXPECT_FALSE(answer.starts_with("the ")) << answer;
                }
            }
        }
    }
    EXPECT_GT(named, 20);
    EXPECT_GT(currencies, 20);
}

// Every question text the game can show, each wording filled from every row, read for the
// English a native editor would change.
TEST(TrustedWording, EveryFilledWordingReadsAsAnEditorWouldWriteIt) {
    testing::LoadedGame game;
    ASSERT_EQ(game.startup_error(), "");
    const Catalogue& tables = game.catalogue();
    const std::set<std::string> texts = testing::every_filled_wording(tables);
    ASSERT_GT(texts.size(), 5000u);
    // Set phrases in their English order and spelling; shown values never join two roles or
    // places by a slash.
    const char* faults[] = {
        "borders with", "World Cup Football", "Martial Art", "multi-national", "their flag", "/",
        " & ",          "St. Vincent",        " - "};
    int landmarks_named = 0;
    for (const std::string& text : texts) {
        for (const char* fault : faults)
            EXPECT_EQ(text.find(fault), std::string::npos) << text;
        // No comma sets a number apart from what it stands for ("the number, 2604").
        for (auto at = text.find(", "); at != std::string::npos; at = text.find(", ", at + 1)) {
            const char next = at + 2 < text.size() ? text[at + 2] : ' ';
            EXPECT_FALSE(next >= '0' && next <= '9') << text;
        }
        // "The capital city of Kingston" reads as Kingston's capital: "capital of" is followed
        // by a country, never by a capital.
        // (A city state is its own capital: "the capital of Monaco" names the country.)
        for (const std::string lead : {"capital city of ", "capital of "}) {
            for (auto at = text.find(lead); at != std::string::npos; at = text.find(lead, at + 1)) {
                const std::string named = text.substr(at + lead.size());
                bool country = named.starts_with("which ");
                for (int r = 1; r <= tables.capitalstotal; ++r) {
                    const std::string k = questions::in_sentence(tables.capitalscountry[r],
                                                                 questions::NameKind::country);
                    country = country || named.starts_with(k);
                }
                EXPECT_TRUE(country) << text;
            }
        }
        // A landmark that English names with "the" has it wherever a question names it.
        for (int r = 1; r <= tables.landmarktotal; ++r) {
            const std::string& name = tables.landmarkname[r];
            if (!questions::landmark_takes_the(name))
                continue;
            for (auto at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
                ++landmarks_named;
                EXPECT_TRUE(at >= 4 &&
                            (text.substr(at - 4, 4) == "the " || text.substr(at - 4, 4) == "The "))
                    << text;
            }
        }
    }
    EXPECT_GT(landmarks_named, 100);
}

TEST(TrustedWording, EveryLandmarkListedAsTakingTheIsARowOfTheTable) {
    testing::LoadedGame game;
    ASSERT_EQ(game.startup_error(), "");
    const Catalogue& tables = game.catalogue();
    int with_the = 0;
    for (int r = 1; r <= tables.landmarktotal; ++r)
        with_the += questions::landmark_takes_the(tables.landmarkname[r]) ? 1 : 0;
    EXPECT_EQ(with_the, 41);
    EXPECT_EQ(questions::in_sentence("Taj Mahal", questions::NameKind::landmark, true),
              "The Taj Mahal");
    EXPECT_EQ(questions::in_sentence("Big Ben", questions::NameKind::landmark), "Big Ben");
}

// Country names in their short common English form, in every table that names countries.
TEST(TrustedFacts, EveryCountryIsNamedInItsShortCommonEnglishForm) {
    testing::LoadedGame game;
    ASSERT_EQ(game.startup_error(), "");
    const Catalogue& tables = game.catalogue();
    std::vector<std::string> names;
    const auto add = [&names](const Column& column, int total) {
        for (int r = 1; r <= total; ++r)
            names.push_back(column[r]);
    };
    add(tables.flagname, tables.flagtotal);
    add(tables.shapename, tables.shapetotal);
    add(tables.capitalscountry, tables.capitalstotal);
    add(tables.currencycountry, tables.currencytotal);
    add(tables.coordcountries, tables.coordtotal);
    add(tables.allyname, tables.allytotal);
    add(tables.personcountry, tables.persontotal);
    add(tables.landmarkcountry, tables.landmarktotal);
    for (int r = 1; r <= tables.nationtotal; ++r)
        names.push_back(tables.nation[r][0]);
    bool saint_vincent = false;
    for (const std::string& name : names) {
        // No abbreviation a reader must expand: "St.", "&", "Rep.", "Is.".
        for (const char* short_form : {"St.", "&", "Rep.", "Is.", "Fed."})
            EXPECT_EQ(name.find(short_form), std::string::npos) << name;
        saint_vincent = saint_vincent || name == "Saint Vincent and the Grenadines";
    }
    EXPECT_TRUE(saint_vincent);
}

// A birthplace renamed since is shown by the name it had when the person was born, with its
// present name beside it. The reviewed renamings of the birthplaces in the table, with the
// year the present name came in.
TEST(TrustedFacts, ABirthplaceIsNamedAsItWasThenWithItsNameOfToday) {
    const struct {
        const char* now;
        const char* then;
        int renamed;
    } renamings[] = {
        {"Kaliningrad", "Königsberg", 1946},
        {"Szczecin", "Stettin", 1945},
        {"Mumbai", "Bombay", 1995},
        {"Kolkata", "Calcutta", 2001},
        {"Tokyo", "Edo", 1868},
        {"Thessaloniki", "Salonica", 1912},
        {"Dréan", "Mondovi", 1962},
        {"Chennai", "Madras", 1996},
        {"Saint Petersburg", "Leningrad", 1991},
        {"Istanbul", "Constantinople", 1930},
        {"Gdańsk", "Danzig", 1945},
        {"Wrocław", "Breslau", 1945},
        {"Ho Chi Minh City", "Saigon", 1976},
        {"Yangon", "Rangoon", 1989},
        {"Harare", "Salisbury", 1982},
        {"Kinshasa", "Léopoldville", 1966},
    };
    testing::LoadedGame game;
    ASSERT_EQ(game.startup_error(), "");
    const Catalogue& tables = game.catalogue();
    int shown_with_both = 0;
    for (int r = 1; r <= tables.persontotal; ++r) {
        const std::string& city = tables.personcity[r];
        const int born = leading_number(tables.personborn[r]).value_or(0);
        for (const auto& n : renamings) {
            const std::string both = std::string(n.then) + " (now " + n.now + ")";
            if (born < n.renamed) {
                EXPECT_NE(city, n.now) << tables.personname[r] << " was born in " << n.then;
            }
            if (city == both) {
                EXPECT_LT(born, n.renamed) << tables.personname[r];
                ++shown_with_both;
            }
        }
    }
    EXPECT_GE(shown_with_both, 8);
}

TEST(TrustedFacts, PeopleBornBritishSubjectsAbroadHaveTheUnitedKingdomRightToo) {
    testing::LoadedGame game;
    ASSERT_EQ(game.startup_error(), "");
    const Catalogue& tables = game.catalogue();
    for (const char* person : {"Freddie Mercury", "Rudyard Kipling", "George Orwell"})
        EXPECT_TRUE(also_right(tables, "personcountry", person, "United Kingdom")) << person;
}

// A final held by two hosts is named by both wherever it is named: in the text, and on the
// buttons of the final's question; no question asks for one host of it.
TEST(TrustedFacts, NoSportsQuestionLeavesOutACoHost) {
    testing::LoadedGame game(8);
    ASSERT_EQ(game.startup_error(), "");
    const QuestionState& question = game.part<QuestionState>();
    const Catalogue& tables = game.catalogue();
    int co_hosted = 0;
    for (int n = 0; n < 3000; ++n) {
        game.ask(11);
        // Nor is a city asked of Games held in two.
        if (question.randomD == 1) {
            EXPECT_EQ(tables.olympiccityname[question.randomA].find(" and "), std::string::npos)
                << question.questiontext;
        }
        if (question.randomD < 3 ||
            tables.worldcup[question.randomA][1].find('/') == std::string::npos)
            continue;
        ++co_hosted;
        EXPECT_NE(question.randomD, 5) << question.questiontext;
        const std::string both = questions::in_sentence(tables.worldcup[question.randomA][1],
                                                        questions::NameKind::country);
        if (question.randomD == 7) {
            EXPECT_EQ(question.answers[question.answer],
                      tables.worldcup[question.randomA][0] + " in " + both);
        } else {
            EXPECT_NE(question.questiontext.find(both), std::string::npos) << question.questiontext;
        }
    }
    EXPECT_GT(co_hosted, 20);
}

// The area or city of a landmark is an area or a city: a river is no answer to "which area or
// city" (the great waterfalls are given by the towns on their banks).
TEST(TrustedFacts, NoLandmarkIsPlacedOnARiverOrOtherWater) {
    testing::LoadedGame game;
    ASSERT_EQ(game.startup_error(), "");
    const Catalogue& tables = game.catalogue();
    for (int r = 1; r <= tables.landmarktotal; ++r) {
        for (const char* water : {"River", "Lake", "Sea", "Ocean", "Bay"}) {
            const std::string& area = tables.landmarkcity[r];
            EXPECT_FALSE(area.ends_with(water) ||
                         area.find(std::string(water) + "/") != std::string::npos)
                << tables.landmarkname[r] << ": " << area;
        }
    }
}

}  // namespace
}  // namespace globequiz
