#include "catalogue/catalogue_loader.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "catalogue_fixture.h"
#include "questions/asked_lists.h"

namespace globequiz {
namespace {

using testing::CatalogueFixture;

TEST(CatalogueLoader, LoadsTheFixtureIntoEveryTable) {
    CatalogueFixture f;
    const auto error = load_catalogue(f.content, f.catalogue, f.markers);
    ASSERT_FALSE(error) << error->text();
    const Catalogue& c = f.catalogue;

    EXPECT_EQ(c.flagname, (Column{"", "United States", "France", "Japan", "Egypt"}));
    EXPECT_EQ(c.landmarknamed, (Column{"", "", "named", "", ""}));
    EXPECT_EQ(c.personborn[2], "384 BC");
    EXPECT_EQ(c.currencycountry[2], "Panama");
    EXPECT_EQ(c.currency[2], "dollar");
    // Coordinate texts are kept exactly as written, variants included.
    EXPECT_EQ(c.coordlongitudes,
              (Column{"", "0°00′E/W", "31°14′E", "67°0′E", "139º41′E", "4°50′E"}));
    EXPECT_EQ(c.coordlatitudes[2], "30°03'N");
    EXPECT_EQ(c.coordcitiesx, (Column{"", "x", "x", "x", "x", ""}));
    EXPECT_EQ(c.nation[3], (std::array<std::string, 9>{"Canada", "North America", "United States",
                                                       "N", "N", "N", "N", "N", "N"}));
    EXPECT_EQ(c.nationcont,
              (Column{"", "North America", "South America", "Asia", "Europe", "Africa"}));
    EXPECT_EQ(c.nationcontx[5], "African");
    EXPECT_EQ(c.worldcup[4],
              (std::array<std::string, 6>{"2022", "Qatar", "Argentina", "3", "3", "France"}));
    EXPECT_EQ(c.olympiccountryname[7], "United Kingdom");
    EXPECT_EQ(c.olympicdate[27], "1952");
    EXPECT_EQ(c.allyperun, (Column{"", "N", "N", "Y", "Y", "N", "N", "N", "N", "N", "N", "N", "N",
                                   "N", "N", "Y", "N"}));
    EXPECT_EQ(c.studydescription[3], "earthquakes");
    EXPECT_EQ(c.random[3], (std::array<std::string, 3>{"Martial art", "judo", "Japan"}));
    EXPECT_EQ(c.randommany[1][3], "12");
    EXPECT_EQ(c.randomgen[2][4], "Fr");
    EXPECT_EQ(c.planets[3], (std::array<std::string, 2>{"Earth", "x"}));
    EXPECT_EQ(c.roman1000, (Column{"", "M", "MM", "MMM", "MMMM"}));
    EXPECT_EQ(c.roman100[9], "CM");
    EXPECT_EQ(c.roman1[4], "IV");
}

TEST(CatalogueLoader, KeepsTheProvenanceColumnsApart) {
    CatalogueFixture f;
    ContentProvenance provenance;
    ASSERT_FALSE(load_catalogue(f.content, f.catalogue, f.markers, &provenance));
    EXPECT_EQ(provenance.flagcode, (Column{"", "us", "fr", "jp", "eg"}));
    EXPECT_EQ(provenance.coordgeonameid[4], "1850147");
    EXPECT_EQ(provenance.planetsource.size(), 9u);
    EXPECT_EQ(provenance.worldcupsource[1], "https://example.org/source");
}

// Each stage fills its own tables completely and leaves the later ones as created.
TEST(CatalogueLoader, FillsTheTablesStageByStage) {
    CatalogueFixture f;
    Catalogue& c = f.catalogue;
    CatalogueLoader loader(f.content, f.markers);

    ASSERT_FALSE(loader.run_stage(1, c));
    EXPECT_EQ(c.roman10.size(), 10u);
    EXPECT_EQ(c.randomwhat.size(), 5u);
    EXPECT_EQ(c.planets.size(), 9u);
    EXPECT_EQ(c.landmarkcity.size(), 5u);
    EXPECT_EQ(c.personcountry.size(), 5u);
    EXPECT_EQ(c.capitalsname.size(), 5u);
    EXPECT_EQ(c.shapename.size(), 5u);
    EXPECT_EQ(c.olympiccityname.size(), 34u);
    EXPECT_EQ(c.currency, Column{""});
    EXPECT_EQ(c.coordlatitudes, Column{""});
    EXPECT_EQ(c.allygoe, Column{""});
    EXPECT_EQ(c.studyname, Column{""});

    ASSERT_FALSE(loader.run_stage(2, c));
    EXPECT_EQ(c.currency.size(), 6u);
    EXPECT_EQ(c.coordlatitudes, (Column{"", "5°40′N", "30°03'N", "24°51′N", "35º41′N", "45°45′N"}));
    EXPECT_EQ(c.coordlongitudes, Column{""});
    EXPECT_EQ(c.coordcities, Column{""});

    ASSERT_FALSE(loader.run_stage(3, c));
    EXPECT_EQ(c.coordlongitudes.size(), 6u);
    EXPECT_EQ(c.coordcountries[5], "France");
    EXPECT_EQ(c.coordcities[1], "Tema");
    EXPECT_EQ(c.coordcitiesx[4], "x");
    EXPECT_EQ(c.allyname, Column{""});

    ASSERT_FALSE(loader.run_stage(4, c));
    EXPECT_EQ(c.allyname.size(), 17u);
    EXPECT_EQ(c.allyasean[16], "Y");
    EXPECT_EQ(c.studyname[1], "entomology");
    EXPECT_LE(c.nation.size(), 1u);
    EXPECT_LE(c.worldcup.size(), 1u);

    ASSERT_FALSE(loader.run_stage(5, c));
    EXPECT_EQ(c.nation.size(), 17u);
    EXPECT_EQ(c.worldcup.size(), 5u);
    EXPECT_EQ(c.nationcont[3], "Asia");
}

// Once the tables are loaded, each kind of question's asked list is as long as its table.
TEST(AskedLists, AreMadeAsLongAsTheLoadedTables) {
    CatalogueFixture f;
    Catalogue& c = f.catalogue;
    CatalogueLoader loader(f.content, f.markers);
    for (int stage = 1; stage <= 5; ++stage)
        ASSERT_FALSE(loader.run_stage(stage, c));
    AskedLists a;
    create_asked_lists(a, c);
    const std::pair<const AskedList*, int> lists[] = {
        {&a.flagasked, 4},
        {&a.shapenameasked, 4},
        {&a.landmarknameasked, 4},
        {&a.landmarkcityasked, 4},
        {&a.landmarkcountryasked, 4},
        {&a.peoplebornasked, 4},
        {&a.peoplecityasked, 4},
        {&a.peoplecountryasked, 4},
        {&a.capitalscountryasked, 4},
        {&a.capitalsnameasked, 4},
        {&a.coordcountriesasked, 5},
        {&a.coordcitiesasked, 5},
        {&a.citieslatitudeasked, 5},
        {&a.currencyasked, 5},
        {&a.currencycountryasked, 5},
        {&a.nationcontasked, 16},
        {&a.nationborasked, 16},
        {&a.olympiccitynameasked, 33},
        {&a.olympiccountrynameasked, 33},
        {&a.worldcupasked, 4},
        {&a.allyopecasked, 16},
        {&a.allynatoasked, 16},
        {&a.allyperunasked, 16},
        {&a.allyeuasked, 16},
        {&a.allyarabasked, 16},
        {&a.allyaseanasked, 16},
        {&a.allygoeasked, 16},
        {&a.studydescriptionasked, 4},
        {&a.studynameasked, 4},
        {&a.randomasked, 3},
        {&a.randomwhatasked, 4},
        {&a.randommanyasked, 4},
        {&a.randomgenasked, 2},
    };
    for (std::size_t k = 0; k < std::size(lists); ++k) {
        SCOPED_TRACE("asked list " + std::to_string(k + 1) + " of the table");
        EXPECT_EQ(lists[k].first->total(), lists[k].second);
        EXPECT_EQ(lists[k].first->count_marked(), 0);
    }
}

TEST(CatalogueLoader, RunsTheStagesOnceEachInOrder) {
    CatalogueFixture f;
    CatalogueLoader loader(f.content, f.markers);
    const auto early = loader.run_stage(2, f.catalogue);
    ASSERT_TRUE(early);
    EXPECT_EQ(early->text(),
              "loading stage 2 cannot run: the stages run once each, in order, "
              "and none has run");
    ASSERT_FALSE(loader.run_stage(1, f.catalogue));
    const auto again = loader.run_stage(1, f.catalogue);
    ASSERT_TRUE(again);
    EXPECT_NE(again->text().find("the last one completed is stage 1"), std::string::npos);
    const auto none = loader.run_stage(6, f.catalogue);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->text(), "there is no loading stage 6");
}

TEST(CatalogueLoader, RefusesTableSizesItCannotHonour) {
    struct Case {
        int Catalogue::*total;
        int value;
        std::string message;
    };
    const Case cases[] = {
        {&Catalogue::flagtotal, 0, "table size flagtotal is 0; it must be from 1 to 100000"},
        {&Catalogue::randomgentotal, -3, "table size randomgentotal is -3"},
        {&Catalogue::olympiccountrytotal, 34, "olympiccountrytotal must equal olympiccitytotal"},
        // The Olympic table of five rows the loader once accepted: the draw of the Games to
        // ask starts at row 13.
        {&Catalogue::olympiccitytotal, 5,
         "table size olympiccitytotal is 5; the Olympic questions ask about rows 13 to 26 "
         "(Summer Games) and from 33 on (Winter Games), so it must be at least 33"},
        {&Catalogue::olympiccitytotal, 32, "table size olympiccitytotal is 32"},
    };
    for (const Case& k : cases) {
        CatalogueFixture f;
        f.catalogue.*k.total = k.value;
        const auto error = load_catalogue(f.content, f.catalogue, f.markers);
        ASSERT_TRUE(error) << k.message;
        EXPECT_EQ(error->file, "");
        EXPECT_NE(error->text().find(k.message), std::string::npos) << error->text();
    }
}

// One broken fixture per kind of fault: the fixture with one edit, the file and line the
// message must name (0 for the file as a whole) and a phrase it must hold.
struct Edit {
    std::string file;
    std::string from;  // replaced at its first occurrence in the file
    std::string to;
};

struct FaultCase {
    std::string fault;
    std::vector<Edit> edits;
    std::string file;
    int line;
    std::string phrase;
};

std::vector<FaultCase> fault_cases() {
    return {
        // The file form.
        {"missing file", {{"planets.tsv", "", ""}}, "planets.tsv", 0, "the file cannot be read"},
        {"byte order mark",
         {{"flags.tsv", "flagname",
           "\xEF\xBB\xBF"
           "flagname"}},
         "flags.tsv",
         1,
         "byte order mark"},
        {"wrong header",
         {{"flags.tsv", "flagname\tcode", "flagname\tiso"}},
         "flags.tsv",
         1,
         "the header names the columns flagname, iso; expected flagname, code"},
        {"carriage return",
         {{"flags.tsv", "France\tfr\n", "France\tfr\r\n"}},
         "flags.tsv",
         3,
         "carriage return"},
        {"invalid UTF-8",
         {{"landmarks.tsv", "Colosseum", "Colos\xC3seum"}},
         "landmarks.tsv",
         4,
         "invalid UTF-8"},
        {"control character",
         {{"people.tsv", "Aristotle", "Aris\x01totle"}},
         "people.tsv",
         3,
         "control character U+0001"},
        {"blank line",
         {{"capitals.tsv", "Japan\tTokyo\n", "\nJapan\tTokyo\n"}},
         "capitals.tsv",
         4,
         "blank line"},
        {"line without tabs",
         {{"capitals.tsv", "France\tParis", "France Paris"}},
         "capitals.tsv",
         3,
         "1 cell, 2 expected (capitalscountry, capitalsname)"},
        // A stray tab used to be reported as an empty cell in the wrong column.
        {"extra tab",
         {{"worldcup.tsv", "2014\tBrazil", "2014\t\tBrazil"}},
         "worldcup.tsv",
         3,
         "8 cells, 7 expected (year, host, winner"},
        {"long cell shortened",
         {{"planets.tsv", "Earth\tx", "Earth\t" + std::string(300, 'y')}},
         "planets.tsv",
         4,
         "moons \"" + std::string(60, 'y') + "... (300 bytes)\" must be \"x\""},
        // Rows told apart by a name used to take the first of two with one name, or ask one
        // row's question with the other's answer.
        {"planet named twice",
         {{"planets.tsv", "Jupiter\t95", "Mars\t95"}},
         "planets.tsv",
         6,
         "planet \"Mars\" repeats line 5; each row needs its own"},
        {"what question twice",
         {{"randomwhat.tsv", "is a thermometer", "is a barometer"}},
         "randomwhat.tsv",
         3,
         "question \"is a barometer\" repeats line 2"},
        {"many question twice",
         {{"randommany.tsv", "a hexagon", "a pentagon"}},
         "randommany.tsv",
         3,
         "question \"How many sides does a pentagon have\" repeats line 2"},
        {"general question twice",
         {{"randomgen.tsv", "symbol for iron?\tFe", "symbol for gold?\tFe"}},
         "randomgen.tsv",
         3,
         "question \"What is the chemical symbol for gold?\" repeats line 2"},
        {"many answer outside its bounds",
         {{"randommany.tsv", "an octagon have\t8", "an octagon have\t13"}},
         "randommany.tsv",
         5,
         "answer \"13\" is outside its own bounds, low 3 to high 12"},
        {"final won with fewer goals",
         {{"worldcup.tsv", "Spain\t1\t0", "Spain\t0\t7"}},
         "worldcup.tsv",
         2,
         "winnerscore 0 is below runnerupscore 7: the winner cannot score fewer goals"},
        {"final score of eleven digits",
         {{"worldcup.tsv", "France\t4\t2", "France\t12345678901\t2"}},
         "worldcup.tsv",
         4,
         "winnerscore \"12345678901\" is not a whole number of goals from 0 to 99"},
        {"too few rows",
         {{"flags.tsv", "Egypt\teg\n", ""}},
         "flags.tsv",
         0,
         "the file has 3 rows where the game expects 4"},
        {"too many rows",
         {{"flags.tsv", "Egypt\teg\n", "Egypt\teg\nChad\ttd\nPeru\tpe\nMali\tml"}},
         "flags.tsv",
         0,
         "the file has 7 rows where the game expects 4"},
        {"one row too many",
         {{"planets.tsv", "Neptune\t16\t", "Neptune\t16\tsrc\nPluto\t5\t"}},
         "planets.tsv",
         0,
         "the file has 9 rows where the game expects 8"},
        {"leading space",
         {{"shapes.tsv", "Italy\tit", " Italy\tit"}},
         "shapes.tsv",
         3,
         "shapename \" Italy\" starts with a space"},
        {"trailing space",
         {{"shapes.tsv", "Italy\tit", "Italy\u00A0\tit"}},
         "shapes.tsv",
         3,
         "ends with a space"},
        {"empty cell", {{"people.tsv", "\tUlm\t", "\t\t"}}, "people.tsv", 5, "personcity is empty"},
        // A cell of 40,000 characters used to be taken.
        {"a cell longer than any real row needs",
         {{"shapes.tsv", "Italy\tit", std::string(40'000, 'I') + "\tit"}},
         "shapes.tsv",
         3,
         "... (40000 bytes)\" is longer than the 1000 bytes a cell may hold"},

        // Checks every table shares.
        {"repeated name",
         {{"flags.tsv", "Japan\tjp", "France\tjp"}},
         "flags.tsv",
         4,
         "flagname \"France\" repeats line 3"},
        {"fewer than four different answers",
         {{"landmarks.tsv", "Agra", "Rome"}},
         "landmarks.tsv",
         0,
         "landmarkcity holds 3 different texts"},
        {"country code",
         {{"flags.tsv", "\tjp", "\tJP"}},
         "flags.tsv",
         4,
         "code \"JP\" is not a two-letter country code"},
        {"repeated country code",
         {{"shapes.tsv", "\tit", "\tcl"}},
         "shapes.tsv",
         3,
         "code \"cl\" repeats line 2"},
        {"marker spelling",
         {{"landmarks.tsv", "\tnamed\t", "\tNamed\t"}},
         "landmarks.tsv",
         3,
         "landmarknamed \"Named\" must be \"named\" or empty"},
        {"marker count",
         {{"landmarks.tsv", "Italy\t\t", "Italy\tnamed\t"}},
         "landmarks.tsv",
         0,
         "2 rows hold the landmarknamed marker \"named\"; expected 1"},
        {"birth year",
         {{"people.tsv", "1867", "c. 1867"}},
         "people.tsv",
         4,
         "personborn \"c. 1867\" is not a year"},

        // Currencies.
        {"currency in capitals",
         {{"currencies.tsv", "euro", "Euro"}},
         "currencies.tsv",
         6,
         "must be lower case"},
        {"country rows apart",
         {{"currencies.tsv", "Panama\tdollar\nJapan\tyen", "Japan\tyen\nPanama\tdollar"}},
         "currencies.tsv",
         4,
         "must fill two neighbouring ones"},
        {"country in three rows",
         {{"currencies.tsv", "Japan\tyen", "Panama\tyen"}},
         "currencies.tsv",
         4,
         "currencycountry \"Panama\" fills a third row (lines 2 and 3)"},
        {"two countries in two rows",
         {{"currencies.tsv", "Peru\tsol", "Japan\tsol"}},
         "currencies.tsv",
         5,
         "\"Japan\" is a second country that fills two rows (the first is \"Panama\", lines 2 "
         "and 3)"},
        {"country rows with one currency",
         {{"currencies.tsv", "Panama\tdollar", "Panama\tbalboa"}},
         "currencies.tsv",
         3,
         "its two rows need two different currencies"},
        {"no country in two rows",
         {{"currencies.tsv", "Panama\tdollar", "Ecuador\tdollar"}},
         "currencies.tsv",
         0,
         "no country fills two neighbouring rows"},
        {"too few countries with another currency",
         {{"currencies.tsv", "Japan\tyen", "Japan\tdollar"}},
         "currencies.tsv",
         3,
         "currency \"dollar\": only 2 other countries use another currency"},

        // Cities.
        {"latitude out of range",
         {{"cities.tsv", "24°51′N", "91°00′N"}},
         "cities.tsv",
         4,
         "latitude \"91°00′N\" is out of range"},
        {"latitude form",
         {{"cities.tsv", "35º41′N", "35.7N"}},
         "cities.tsv",
         5,
         "latitude \"35.7N\" is not in the form"},
        {"minutes",
         {{"cities.tsv", "45°45′N", "45°75′N"}},
         "cities.tsv",
         6,
         "latitude \"45°75′N\" has 60 or more minutes"},
        {"longitude out of range",
         {{"cities.tsv", "139º41′E", "181º00′E"}},
         "cities.tsv",
         5,
         "longitude \"181º00′E\" is out of range"},
        {"E/W off the prime meridian",
         {{"cities.tsv", "0°00′E/W", "0°30′E/W"}},
         "cities.tsv",
         2,
         "ends in E/W away from the prime meridian"},
        {"geonameid",
         {{"cities.tsv", "360630", "GN360630"}},
         "cities.tsv",
         3,
         "geonameid \"GN360630\" is not a number"},
        {"city mark count",
         {{"cities.tsv", "4°50′E\t\t", "4°50′E\tx\t"}},
         "cities.tsv",
         0,
         "5 rows hold the coordcitiesx marker \"x\"; expected 4"},
        {"marked cities too close in longitude",
         {{"cities.tsv", "67°0′E", "31°0′E"}},
         "cities.tsv",
         3,
         "\"Cairo\" (Egypt) leaves the coordinate questions fewer than three"},
        {"marked cities under one name",
         {{"cities.tsv", "Karachi\tPakistan", "Tokyo\tPakistan"}},
         "cities.tsv",
         2,
         "\"Tema\" (Ghana) leaves the coordinate questions fewer than three"},

        // Nations and continents.
        {"unknown continent",
         {{"nations.tsv", "Nepal\tAsia", "Nepal\tOceania"}},
         "nations.tsv",
         12,
         "continent \"Oceania\" must be one of \"North America\", \"South America\", \"Asia\", "
         "\"Europe\", \"Africa\", or \"X\""},
        {"too few nations on a continent",
         {{"nations.tsv", "Togo\tAfrica", "Togo\tX"}},
         "nations.tsv",
         0,
         "Africa has 2 nations; the continent questions need at least 3"},
        {"no neighbour",
         {{"nations.tsv", "Portugal\tEurope\tSpain", "Portugal\tEurope\tN"}},
         "nations.tsv",
         13,
         "border1 is \"N\""},
        {"neighbour after a filler",
         {{"nations.tsv", "United States\tN\tN\tN", "United States\tN\tGreenland\tN"}},
         "nations.tsv",
         4,
         "border3 \"Greenland\" follows an \"N\" filler"},
        {"nation its own neighbour",
         {{"nations.tsv", "Asia\tChina\tIndia", "Asia\tChina\tNepal"}},
         "nations.tsv",
         12,
         "border2 \"Nepal\" is the nation itself"},
        {"repeated neighbour",
         {{"nations.tsv", "Asia\tChina\tIndia", "Asia\tChina\tChina"}},
         "nations.tsv",
         12,
         "border2 \"China\" repeats border1"},
        {"repeated nation",
         {{"nations.tsv", "Togo\tAfrica", "Ghana\tAfrica"}},
         "nations.tsv",
         16,
         "nation \"Ghana\" repeats line 9"},
        {"continent adjective",
         {{"continents.tsv", "Asia\tAsian", "Asia\tAsiatic"}},
         "continents.tsv",
         4,
         "nationcontx \"Asiatic\" must be \"Asian\""},

        // World Cup and Olympic Games.
        {"World Cup year",
         {{"worldcup.tsv", "2014", "14"}},
         "worldcup.tsv",
         3,
         "year \"14\" is not a four-digit year"},
        {"repeated World Cup year",
         {{"worldcup.tsv", "2018", "2014"}},
         "worldcup.tsv",
         4,
         "year \"2014\" repeats line 3"},
        {"World Cup score",
         {{"worldcup.tsv", "\t2\tCroatia", "\ttwo\tCroatia"}},
         "worldcup.tsv",
         4,
         "runnerupscore \"two\" is not a whole number"},
        {"runner-up is the winner",
         {{"worldcup.tsv", "\t3\tFrance", "\t3\tArgentina"}},
         "worldcup.tsv",
         5,
         "runnerup \"Argentina\" is also the winner"},
        {"Olympic years out of order",
         {{"olympics.tsv", "1924", "1904"}},
         "olympics.tsv",
         4,
         "olympicdate \"1904\" does not come after \"1920\""},
        {"Winter Games that do not begin a run",
         {{"olympics.tsv", "1952\tOslo", "2028\tOslo"}},
         "olympics.tsv",
         28,
         "olympicdate \"2028\" comes after \"2024\": rows 1 to 26 are the Summer Games, and the "
         "Winter Games begin their own run at row 27"},

        // Alliances.
        {"membership value",
         {{"alliances.tsv", "Algeria\tY", "Algeria\tyes"}},
         "alliances.tsv",
         2,
         "allyopec \"yes\" must be one of \"Y\", \"N\""},
        {"member of no alliance",
         {{"alliances.tsv", "China\tN\tN\tY", "China\tN\tN\tN"},
          {"alliances.tsv", "Canada\tN\tY\tN", "Canada\tN\tY\tY"}},
         "alliances.tsv",
         4,
         "\"China\" is a member of no alliance"},
        {"too few members",
         {{"alliances.tsv", "United Kingdom\tN\tY\tY", "United Kingdom\tN\tY\tN"}},
         "alliances.tsv",
         0,
         "allyperun has 2 members; its questions need at least 3"},
        {"too few non-members",
         {{"alliances.tsv", "Canada\tN\tY\tN\tN", "Canada\tN\tY\tN\tY"},
          {"alliances.tsv", "China\tN\tN\tY\tN", "China\tN\tN\tY\tY"},
          {"alliances.tsv", "United Kingdom\tN\tY\tY\tN", "United Kingdom\tN\tY\tY\tY"}},
         "alliances.tsv",
         0,
         "allyeu has 8 non-members; its questions need at least 9"},

        // Studies and general knowledge.
        {"study name in capitals",
         {{"studies.tsv", "seismology", "Seismology"}},
         "studies.tsv",
         4,
         "studyname \"Seismology\" must begin with a lower-case letter"},
        {"kind of item",
         {{"random.tsv", "Martial art", "Martial Art"}},
         "random.tsv",
         4,
         "kind \"Martial Art\" must be one of"},
        {"What question with its mark",
         {{"randomwhat.tsv", "is a haiku", "is a haiku?"}},
         "randomwhat.tsv",
         4,
         "must not end with a question mark"},
        {"numeric answer",
         {{"randommany.tsv", "\t6\t", "\tsix\t"}},
         "randommany.tsv",
         3,
         "answer \"six\" does not start with a whole number"},
        {"numeric answer too long",
         {{"randommany.tsv", "\t5\t", "\t1234567890\t"}},
         "randommany.tsv",
         2,
         "answer \"1234567890\" does not start with a whole number of at most 9 digits"},
        {"numeric bound",
         {{"randommany.tsv", "\t7\t3\t", "\t7\t3.5\t"}},
         "randommany.tsv",
         4,
         "low \"3.5\" is not a whole number"},
        {"bounds reversed",
         {{"randommany.tsv", "\t8\t3\t12", "\t8\t13\t12"}},
         "randommany.tsv",
         5,
         "low 13 is above high 12"},
        {"too few answers within the bounds",
         {{"randommany.tsv", "\t8\t3\t12", "\t8\t8\t12"}},
         "randommany.tsv",
         5,
         "only 0 other answers lie within the bounds 8 to 12"},
        {"another text of the same number",
         {{"randommany.tsv", "have\t6\t", "have\t5 sides\t"}},
         "randommany.tsv",
         2,
         "only 2 other answers lie within the bounds 3 to 12"},
        {"a field of study described twice",
         {{"studies.tsv", "ornithology\tbirds", "ornithology\tinsects"}},
         "studies.tsv",
         3,
         "\"insects\""},
        {"a wrong general answer that names the answer",
         {{"randomgen.tsv", "Fe\tIr\tIn", "Fe\tIr\tFe/Ir"}},
         "randomgen.tsv",
         3,
         "wrong2 \"Fe/Ir\" names the same as the answer answer \"Fe\""},
        {"general question without its mark",
         {{"randomgen.tsv", "for iron?", "for iron"}},
         "randomgen.tsv",
         3,
         "must end with its question mark"},
        {"repeated general answer",
         {{"randomgen.tsv", "Fe\tIr\tIn", "Fe\tIr\tFe"}},
         "randomgen.tsv",
         3,
         "wrong2 \"Fe\" repeats answer"},
        {"the Earth's moons",
         {{"planets.tsv", "Earth\tx", "Earth\t1"}},
         "planets.tsv",
         4,
         "moons \"1\" must be \"x\""},
        {"moons as words",
         {{"planets.tsv", "Mars\t2", "Mars\ttwo"}},
         "planets.tsv",
         5,
         "moons \"two\" is not a whole number"},
        {"too few moon counts",
         {{"planets.tsv", "Jupiter\t95", "Jupiter\t2"},
          {"planets.tsv", "Saturn\t274", "Saturn\t16"},
          {"planets.tsv", "Uranus\t29", "Uranus\t0"}},
         "planets.tsv",
         0,
         "the planets other than the Earth hold 3 different moon counts"},
        {"Roman numeral",
         {{"roman.tsv", "\tCD\t", "\tCCCC\t"}},
         "roman.tsv",
         6,
         "roman100 \"CCCC\" must be \"CD\" for the digit 4"},
        {"Roman digit", {{"roman.tsv", "7\t", "8\t"}}, "roman.tsv", 9, "digit \"8\" must be \"7\""},
        {"a homonym of no city",
         {{"homonyms.tsv", "Cairo\tGhana", "Giza\tGhana"}},
         "homonyms.tsv",
         2,
         "homonymcity \"Giza\" is no city of cities.tsv"},
        {"a homonym in its own country",
         {{"homonyms.tsv", "Cairo\tGhana", "Cairo\tEgypt"}},
         "homonyms.tsv",
         2,
         "homonymcountry \"Egypt\" already has that city in cities.tsv"},
        {"a homonym shared with the wrong country",
         {{"homonyms.tsv", "Ghana\tEgypt", "Ghana\tJapan"}},
         "homonyms.tsv",
         2,
         "sharedwith \"Japan\" has no row coordcities \"Cairo\" in cities.tsv"},
        {"an answer also right for an unknown column",
         {{"also_right.tsv", "continent\t", "capital\t"}},
         "also_right.tsv",
         2,
         "column \"capital\" must be personcountry, landmarkcity, landmarkcountry or continent"},
        {"an answer also right for no row",
         {{"also_right.tsv", "\tSpain\t", "\tSpian\t"}},
         "also_right.tsv",
         2,
         "row \"Spian\" is no row of the continent table"},
        {"an answer also right that is the row's own",
         {{"also_right.tsv", "\tAfrica\t", "\tEurope\t"}},
         "also_right.tsv",
         2,
         "alsoright \"Europe\" is the row's own answer"},
        {"an answer also right that is never offered",
         {{"also_right.tsv", "\tAfrica\t", "\tOceania\t"}},
         "also_right.tsv",
         2,
         "alsoright \"Oceania\" is never an answer of continent, so it needs no row"},

        // Across tables.
        {"another name for a country",
         {{"capitals.tsv", "United States\tWashington", "USA\tWashington"}},
         "capitals.tsv",
         2,
         "country \"USA\" is written \"United States\" in assets/content/flags.tsv:2"},
        {"a country written another way",
         {{"alliances.tsv", "United Kingdom\t", "The United Kingdom\t"}},
         "alliances.tsv",
         16,
         "country \"The United Kingdom\" is written \"United Kingdom\" in "
         "assets/content/olympics.tsv:8"},
    };
}

TEST(CatalogueLoader, NamesTheFileLineAndFaultOfEveryBrokenFixture) {
    for (const FaultCase& k : fault_cases()) {
        SCOPED_TRACE(k.fault);
        CatalogueFixture f;
        for (const Edit& edit : k.edits) {
            if (edit.from.empty()) {
                f.content.remove(edit.file);
                continue;
            }
            std::string* text = f.content.text(edit.file);
            ASSERT_NE(text, nullptr);
            const std::size_t at = text->find(edit.from);
            ASSERT_NE(at, std::string::npos) << "the edit does not apply: " << edit.from;
            text->replace(at, edit.from.size(), edit.to);
        }
        const auto error = load_catalogue(f.content, f.catalogue, f.markers);
        ASSERT_TRUE(error) << "no problem found";
        EXPECT_EQ(error->file, "assets/content/" + k.file) << error->text();
        EXPECT_EQ(error->line, k.line) << error->text();
        const std::string where =
            "assets/content/" + k.file + (k.line == 0 ? "" : ":" + std::to_string(k.line)) + ": ";
        EXPECT_EQ(error->text().rfind(where, 0), 0u) << error->text();
        EXPECT_NE(error->text().find(k.phrase), std::string::npos) << error->text();
    }
}

// Two cities may share a name across countries, so the three wrong cities of a coordinate
// question must differ in country and in name at once. For Tokyo, Melbourne and Port
// Moresby the far cities are Córdoba (Spain), Córdoba (Argentina), Valencia (Spain) and
// Tema: three exist (Argentina's Córdoba, Valencia, Tema), though not the first three one
// would take. Renaming Tema to Córdoba leaves only two names.
TEST(CatalogueLoader, ChecksThatMarkedCitiesLeaveThreeWrongCitiesApart) {
    struct Case {
        std::string tema;
        int line;  // 0: loads
    };
    const Case cases[] = {{"Tema", 0}, {"Córdoba", 6}};
    for (const Case& k : cases) {
        CatalogueFixture f;
        f.catalogue.coordtotal = 7;
        f.markers.marked_cities = 7;
        f.content.set(
            "cities.tsv",
            testing::tsv_file(
                {"coordcities", "coordcountries", "coordlatitudes", "coordlongitudes",
                 "coordcitiesx", "geonameid"},
                {
                    {"Córdoba", "Spain", "37°53′N", "4°47′W", "x", "2519240"},
                    {"Córdoba", "Argentina", "31°25′S", "64°11′W", "x", "3860259"},
                    {"Valencia", "Spain", "39°28′N", "0°22′W", "x", "2509954"},
                    {k.tema, "Ghana", "5°40′N", "0°00′E/W", "x", "2294700"},
                    {"Tokyo", "Japan", "35°41′N", "139°42′E", "x", "1850147"},
                    {"Melbourne", "Australia", "37°49′S", "144°58′E", "x", "2158177"},
                    {"Port Moresby", "Papua New Guinea", "9°29′S", "147°09′E", "x", "2088122"},
                }));
        f.content.set("homonyms.tsv",
                      testing::tsv_file({"homonymcity", "homonymcountry", "sharedwith", "geonameid",
                                         "population"},
                                        {{"Valencia", "Australia", "Spain", "1", "100000"}}));
        const auto error = load_catalogue(f.content, f.catalogue, f.markers);
        if (k.line == 0) {
            EXPECT_FALSE(error) << error->text();
            continue;
        }
        ASSERT_TRUE(error) << k.tema;
        EXPECT_EQ(error->line, k.line) << error->text();
        EXPECT_NE(error->message.find("\"Tokyo\" (Japan) leaves the coordinate questions"),
                  std::string::npos)
            << error->text();
    }
}

}  // namespace
}  // namespace globequiz
