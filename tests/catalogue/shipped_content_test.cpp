// The content that ships with the game loads through every stage without a problem, at the
// sizes the game fixes, with the rows that do not change from one edition to the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalogue/catalogue_checks.h"
#include "catalogue/catalogue_loader.h"
#include "platform/directory_content_source.h"

namespace globequiz {
namespace {

class ShippedContent : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        DirectoryContentSource content(GLOBEQUIZ_ASSETS_DIR "/content", "assets/content");
        catalogue_ = new Catalogue;
        const auto error = load_catalogue(content, *catalogue_);
        error_ = error ? error->text() : "";
    }
    static void TearDownTestSuite() {
        delete catalogue_;
        catalogue_ = nullptr;
    }

    static int count(const Column& column, std::string_view text) {
        return static_cast<int>(std::count(column.begin() + 1, column.end(), text));
    }
    static int row_of(const Column& column, std::string_view text) {
        const auto it = std::find(column.begin() + 1, column.end(), text);
        return it == column.end() ? 0 : static_cast<int>(it - column.begin());
    }

    static Catalogue* catalogue_;
    static std::string error_;
};

Catalogue* ShippedContent::catalogue_ = nullptr;
std::string ShippedContent::error_;

TEST_F(ShippedContent, LoadsWithoutAProblem) {
    EXPECT_EQ(error_, "");
}

TEST_F(ShippedContent, FillsEveryTableToItsTotal) {
    ASSERT_EQ(error_, "");
    const Catalogue& c = *catalogue_;
    const std::pair<const Column*, int> columns[] = {
        {&c.flagname, 170},          {&c.shapename, 40},
        {&c.landmarkname, 70},       {&c.landmarkcity, 70},
        {&c.landmarkcountry, 70},    {&c.landmarknamed, 70},
        {&c.personname, 100},        {&c.personfamous, 100},
        {&c.personborn, 100},        {&c.personcity, 100},
        {&c.personcountry, 100},     {&c.capitalscountry, 179},
        {&c.capitalsname, 179},      {&c.currencycountry, 129},
        {&c.currency, 129},          {&c.coordlatitudes, 819},
        {&c.coordlongitudes, 819},   {&c.coordcountries, 819},
        {&c.coordcities, 819},       {&c.coordcitiesx, 819},
        {&c.olympicdate, 46},        {&c.olympiccityname, 46},
        {&c.olympiccountryname, 46}, {&c.allyname, 74},
        {&c.allyopec, 74},           {&c.allygoe, 74},
        {&c.studyname, 101},         {&c.studydescription, 101},
        {&c.nationcont, 5},          {&c.nationcontx, 5},
    };
    for (const auto& [column, total] : columns) {
        EXPECT_EQ(column->size(), static_cast<std::size_t>(total) + 1);
        EXPECT_EQ(column->front(), "");
    }
    EXPECT_EQ(c.nation.size(), 129u);
    EXPECT_EQ(c.worldcup.size(), 20u);
    EXPECT_EQ(c.random.size(), 32u);
    EXPECT_EQ(c.randomwhat.size(), 84u);
    EXPECT_EQ(c.randommany.size(), 46u);
    EXPECT_EQ(c.randomgen.size(), 45u);
    EXPECT_EQ(c.planets.size(), 9u);
    EXPECT_EQ(c.roman1000.size(), 5u);
    EXPECT_EQ(c.roman1.size(), 10u);
    EXPECT_EQ(count(c.coordcitiesx, "x"), 194);
    EXPECT_EQ(count(c.landmarknamed, "named"), 10);
    EXPECT_EQ(c.coordtotal, 819);
    EXPECT_EQ(c.randomgentotal, 44);
}

TEST_F(ShippedContent, HoldsTheRowsThatDoNotChange) {
    ASSERT_EQ(error_, "");
    const Catalogue& c = *catalogue_;
    EXPECT_EQ(c.nationcont,
              (Column{"", "North America", "South America", "Asia", "Europe", "Africa"}));
    EXPECT_EQ(c.nationcontx[4], "European");
    EXPECT_EQ(c.planets[1][0], "Mercury");
    EXPECT_EQ(c.planets[3], (std::array<std::string, 2>{"Earth", "x"}));
    EXPECT_EQ(c.planets[8][0], "Neptune");
    EXPECT_EQ(c.roman1000[4] + c.roman100[9] + c.roman10[9] + c.roman1[9], "MMMMCMXCIX");
    // The most recent Summer and Winter Games close their groups.
    EXPECT_EQ(c.olympicdate[26], "2024");
    EXPECT_EQ(c.olympiccityname[26], "Paris");
    EXPECT_EQ(c.olympicdate[46], "2026");
    EXPECT_EQ(c.olympiccountryname[46], "Italy");
    const auto final_2022 = std::find_if(c.worldcup.begin() + 1, c.worldcup.end(),
                                         [](const auto& row) { return row[0] == "2022"; });
    ASSERT_NE(final_2022, c.worldcup.end());
    EXPECT_EQ((*final_2022)[1], "Qatar");
    EXPECT_EQ((*final_2022)[2], "Argentina");
    EXPECT_EQ((*final_2022)[5], "France");
    const int paris = row_of(c.coordcities, "Paris");
    ASSERT_GT(paris, 0);
    EXPECT_EQ(c.coordcountries[static_cast<std::size_t>(paris)], "France");
    EXPECT_EQ(c.coordcitiesx[static_cast<std::size_t>(paris)], "x");
    const int japan = row_of(c.capitalscountry, "Japan");
    ASSERT_GT(japan, 0);
    EXPECT_EQ(c.capitalsname[static_cast<std::size_t>(japan)], "Tokyo");
    const int france = row_of(c.allyname, "France");
    ASSERT_GT(france, 0);
    EXPECT_EQ(c.allyperun[static_cast<std::size_t>(france)], "Y");
    EXPECT_EQ(c.allyeu[static_cast<std::size_t>(france)], "Y");
    EXPECT_EQ(count(c.allyperun, "Y"), 5);
}

// One name form per country: every country cell of every table is a name of the game's own
// list (tools/content/country_names.tsv), so that no country shows under two names in one
// question. The sports tables also name five teams and hosts of the past, on purpose.
TEST_F(ShippedContent, EveryCountryCellUsesTheOneNameFormOfItsCountry) {
    ASSERT_EQ(error_, "");
    const Catalogue& c = *catalogue_;
    std::set<std::string> names;
    {
        std::ifstream in(GLOBEQUIZ_ASSETS_DIR "/../tools/content/country_names.tsv");
        ASSERT_TRUE(in.good());
        std::string line;
        std::getline(in, line);  // header: cca3, name
        while (std::getline(in, line))
            names.insert(line.substr(line.find('\t') + 1));
    }
    ASSERT_GT(names.size(), 190u);
    const std::set<std::string> past = {"England", "West Germany", "Soviet Union", "Yugoslavia",
                                        "Czechoslovakia"};
    std::vector<std::string> unknown;
    int visited = 0;
    loading::for_each_country_name(c, [&](std::string_view file, int row, std::string_view name) {
        ++visited;
        const bool sports = file == "worldcup.tsv" || file == "olympics.tsv";
        if (!names.count(std::string(name)) && !(sports && past.count(std::string(name))))
            unknown.push_back(std::string(file) + " row " + std::to_string(row) + ": \"" +
                              std::string(name) + "\"");
        return true;
    });
    EXPECT_GT(visited, 2000);
    EXPECT_TRUE(unknown.empty()) << ::testing::PrintToString(unknown);
}

// A land border between two nations of the table is recorded in both their rows, so that
// neither can be offered as a wrong answer beside the other.
TEST_F(ShippedContent, LandBordersBetweenNationRowsAreRecordedOnBothSides) {
    ASSERT_EQ(error_, "");
    const auto& nation = catalogue_->nation;
    std::map<std::string, std::set<std::string>> borders;
    for (std::size_t r = 1; r < nation.size(); ++r) {
        for (std::size_t cell = 2; cell < nation[r].size(); ++cell) {
            if (nation[r][cell] != "N")
                borders[nation[r][0]].insert(nation[r][cell]);
        }
    }
    ASSERT_EQ(borders.size(), nation.size() - 1);
    std::vector<std::string> one_sided;
    for (const auto& [name, neighbours] : borders) {
        for (const std::string& other : neighbours) {
            const auto row = borders.find(other);
            if (row != borders.end() && !row->second.count(name))
                one_sided.push_back(name + " lists " + other + ", not the other way round");
        }
    }
    EXPECT_TRUE(one_sided.empty()) << ::testing::PrintToString(one_sided);
}

}  // namespace
}  // namespace globequiz
