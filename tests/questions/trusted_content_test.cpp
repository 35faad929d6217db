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

}  // namespace
}  // namespace globequiz
