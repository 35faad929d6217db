#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/catalogue_loader.h"
#include "catalogue/memory_content_source.h"

namespace globequiz::testing {

// A table file: header line, then one line per row, tab-separated, LF line ends.
inline std::string tsv_file(std::initializer_list<std::string_view> header,
                            std::initializer_list<std::vector<std::string_view>> rows) {
    std::string text;
    const auto line = [&text](const auto& cells) {
        bool first = true;
        for (std::string_view cell : cells) {
            if (!first)
                text += '\t';
            first = false;
            text += cell;
        }
        text += '\n';
    };
    line(header);
    for (const auto& row : rows)
        line(row);
    return text;
}

// The smallest catalogue that passes every check: each table as few rows as its checks
// allow (the planets, continents and Roman numerals have fixed sizes), with the marker
// counts and totals to match. Row k of a table is on line k + 1 of its file.
struct CatalogueFixture {
    MemoryContentSource content{"assets/content"};
    Catalogue catalogue;
    MarkerCounts markers{.named_landmarks = 1, .marked_cities = 4};

    CatalogueFixture() {
        Catalogue& c = catalogue;
        c.flagtotal = 4;
        c.shapetotal = 4;
        c.landmarktotal = 4;
        c.persontotal = 4;
        c.capitalstotal = 4;
        c.currencytotal = 5;
        c.coordtotal = 5;
        c.nationtotal = 16;
        c.worldcuptotal = 4;
        c.olympiccitytotal = 33;
        c.olympiccountrytotal = 33;
        c.allytotal = 16;
        c.studytotal = 4;
        c.randomtotal = 3;
        c.randomwhattotal = 4;
        c.randommanytotal = 4;
        c.randomgentotal = 2;
        c.homonymtotal = 1;
        c.alsorighttotal = 1;
        c.regiontotal = 4;

        constexpr std::string_view src = "https://example.org/source";
        content.set("flags.tsv", tsv_file({"flagname", "code"}, {
                                                                    {"United States", "us"},
                                                                    {"France", "fr"},
                                                                    {"Japan", "jp"},
                                                                    {"Egypt", "eg"},
                                                                }));
        content.set("shapes.tsv", tsv_file({"shapename", "code"}, {
                                                                      {"Chile", "cl"},
                                                                      {"Italy", "it"},
                                                                      {"Japan", "jp"},
                                                                      {"Egypt", "eg"},
                                                                  }));
        content.set(
            "landmarks.tsv",
            tsv_file({"landmarkname", "landmarkcity", "landmarkcountry", "landmarknamed", "source"},
                     {
                         {"Eiffel Tower", "Paris", "France", "", src},
                         {"Great Pyramid of Giza", "Giza", "Egypt", "named", src},
                         {"Colosseum", "Rome", "Italy", "", src},
                         {"Taj Mahal", "Agra", "India", "", src},
                     }));
        content.set(
            "people.tsv",
            tsv_file({"personname", "personfamous", "personborn", "personcity", "personcountry",
                      "source"},
                     {
                         {"Leonardo da Vinci", "painter/inventor", "1452", "Vinci", "Italy", src},
                         {"Aristotle", "philosopher", "384 BC", "Stagira", "Greece", src},
                         {"Marie Curie", "physicist/chemist", "1867", "Warsaw", "Poland", src},
                         {"Albert Einstein", "physicist", "1879", "Ulm", "Germany", src},
                     }));
        content.set("capitals.tsv", tsv_file({"capitalscountry", "capitalsname"},
                                             {
                                                 {"United States", "Washington, D.C."},
                                                 {"France", "Paris"},
                                                 {"Japan", "Tokyo"},
                                                 {"Egypt", "Cairo"},
                                             }));
        // Panama fills two neighbouring rows, one per currency.
        content.set("currencies.tsv",
                    tsv_file({"currencycountry", "currency"}, {
                                                                  {"Panama", "balboa"},
                                                                  {"Panama", "dollar"},
                                                                  {"Japan", "yen"},
                                                                  {"Peru", "sol"},
                                                                  {"France", "euro"},
                                                              }));
        // Every variant the readers accept: "E/W" on the prime meridian, an apostrophe for
        // the prime, one digit of minutes, "º" for the degree sign.
        content.set("cities.tsv",
                    tsv_file({"coordcities", "coordcountries", "coordlatitudes", "coordlongitudes",
                              "coordcitiesx", "geonameid"},
                             {
                                 {"Tema", "Ghana", "5°40′N", "0°00′E/W", "x", "2294700"},
                                 {"Cairo", "Egypt", "30°03'N", "31°14′E", "x", "360630"},
                                 {"Karachi", "Pakistan", "24°51′N", "67°0′E", "x", "1174872"},
                                 {"Tokyo", "Japan", "35º41′N", "139º41′E", "x", "1850147"},
                                 {"Lyon", "France", "45°45′N", "4°50′E", "", "2996944"},
                             }));
        content.set(
            "nations.tsv",
            tsv_file(
                {"nation", "continent", "border1", "border2", "border3", "border4", "border5",
                 "border6", "border7"},
                {
                    {"Argentina", "South America", "Bolivia", "Brazil", "Chile", "Paraguay",
                     "Uruguay", "N", "N"},
                    {"Brazil", "South America", "Argentina", "Bolivia", "Colombia", "Paraguay",
                     "Peru", "Uruguay", "Venezuela"},
                    {"Canada", "North America", "United States", "N", "N", "N", "N", "N", "N"},
                    {"Chile", "South America", "Argentina", "Bolivia", "Peru", "N", "N", "N", "N"},
                    {"China", "Asia", "India", "Nepal", "Mongolia", "N", "N", "N", "N"},
                    {"Egypt", "Africa", "Libya", "Sudan", "Israel", "N", "N", "N", "N"},
                    {"France", "Europe", "Spain", "Belgium", "Germany", "N", "N", "N", "N"},
                    {"Ghana", "Africa", "Togo", "Burkina Faso", "Côte d'Ivoire", "N", "N", "N",
                     "N"},
                    {"India", "Asia", "China", "Nepal", "Pakistan", "N", "N", "N", "N"},
                    {"Mexico", "North America", "United States", "Guatemala", "Belize", "N", "N",
                     "N", "N"},
                    {"Nepal", "Asia", "China", "India", "N", "N", "N", "N", "N"},
                    {"Portugal", "Europe", "Spain", "N", "N", "N", "N", "N", "N"},
                    {"Russia", "X", "China", "Mongolia", "Norway", "N", "N", "N", "N"},
                    {"Spain", "Europe", "France", "Portugal", "Andorra", "N", "N", "N", "N"},
                    {"Togo", "Africa", "Ghana", "Benin", "Burkina Faso", "N", "N", "N", "N"},
                    {"United States", "North America", "Canada", "Mexico", "N", "N", "N", "N", "N"},
                }));
        content.set("continents.tsv",
                    tsv_file({"nationcont", "nationcontx"}, {
                                                                {"North America", "North American"},
                                                                {"South America", "South American"},
                                                                {"Asia", "Asian"},
                                                                {"Europe", "European"},
                                                                {"Africa", "African"},
                                                            }));
        content.set("worldcup.tsv",
                    tsv_file({"year", "host", "winner", "winnerscore", "runnerupscore", "runnerup",
                              "source"},
                             {
                                 {"2010", "South Africa", "Spain", "1", "0", "Netherlands", src},
                                 {"2014", "Brazil", "Germany", "1", "0", "Argentina", src},
                                 {"2018", "Russia", "France", "4", "2", "Croatia", src},
                                 {"2022", "Qatar", "Argentina", "3", "3", "France", src},
                             }));
        // Every role the Olympic questions give a row: Summer Games never asked about (rows
        // 1-12) and asked about (13-26), Winter Games never asked about (27-32) and asked
        // about (33).
        content.set("olympics.tsv",
                    tsv_file({"olympicdate", "olympiccityname", "olympiccountryname", "source"},
                             {
                                 {"1912", "Stockholm", "Sweden", src},
                                 {"1920", "Antwerp", "Belgium", src},
                                 {"1924", "Paris", "France", src},
                                 {"1928", "Amsterdam", "Netherlands", src},
                                 {"1932", "Los Angeles", "United States", src},
                                 {"1936", "Berlin", "Germany", src},
                                 {"1948", "London", "United Kingdom", src},
                                 {"1952", "Helsinki", "Finland", src},
                                 {"1956", "Melbourne", "Australia", src},
                                 {"1960", "Rome", "Italy", src},
                                 {"1964", "Tokyo", "Japan", src},
                                 {"1968", "Mexico City", "Mexico", src},
                                 {"1972", "Munich", "West Germany", src},
                                 {"1976", "Montreal", "Canada", src},
                                 {"1980", "Moscow", "Soviet Union", src},
                                 {"1984", "Los Angeles", "United States", src},
                                 {"1988", "Seoul", "South Korea", src},
                                 {"1992", "Barcelona", "Spain", src},
                                 {"1996", "Atlanta", "United States", src},
                                 {"2000", "Sydney", "Australia", src},
                                 {"2004", "Athens", "Greece", src},
                                 {"2008", "Beijing", "China", src},
                                 {"2012", "London", "United Kingdom", src},
                                 {"2016", "Rio de Janeiro", "Brazil", src},
                                 {"2020", "Tokyo", "Japan", src},
                                 {"2024", "Paris", "France", src},
                                 {"1952", "Oslo", "Norway", src},
                                 {"1956", "Cortina d'Ampezzo", "Italy", src},
                                 {"1960", "Squaw Valley", "United States", src},
                                 {"1964", "Innsbruck", "Austria", src},
                                 {"1968", "Grenoble", "France", src},
                                 {"1972", "Sapporo", "Japan", src},
                                 {"1976", "Innsbruck", "Austria", src},
                             }));
        // Just enough members and non-members for every alliance's renewal limits.
        content.set("alliances.tsv",
                    tsv_file({"allyname", "allyopec", "allynato", "allyperun", "allyeu", "allyarab",
                              "allyasean", "allygoe"},
                             {
                                 {"Algeria", "Y", "N", "N", "N", "Y", "N", "N"},
                                 {"Canada", "N", "Y", "N", "N", "N", "N", "Y"},
                                 {"China", "N", "N", "Y", "N", "N", "N", "N"},
                                 {"France", "N", "Y", "Y", "Y", "N", "N", "Y"},
                                 {"Germany", "N", "Y", "N", "Y", "N", "N", "Y"},
                                 {"Indonesia", "N", "N", "N", "N", "N", "Y", "N"},
                                 {"Italy", "N", "Y", "N", "Y", "N", "N", "Y"},
                                 {"Kuwait", "Y", "N", "N", "N", "Y", "N", "N"},
                                 {"Malaysia", "N", "N", "N", "N", "N", "Y", "N"},
                                 {"Portugal", "N", "Y", "N", "Y", "N", "N", "N"},
                                 {"Saudi Arabia", "Y", "N", "N", "N", "Y", "N", "N"},
                                 {"Spain", "N", "Y", "N", "Y", "N", "N", "N"},
                                 {"Thailand", "N", "N", "N", "N", "N", "Y", "N"},
                                 {"United Arab Emirates", "Y", "N", "N", "N", "Y", "N", "N"},
                                 {"United Kingdom", "N", "Y", "Y", "N", "N", "N", "Y"},
                                 {"Vietnam", "N", "N", "N", "N", "N", "Y", "N"},
                             }));
        content.set("studies.tsv", tsv_file({"studyname", "studydescription", "source"},
                                            {
                                                {"entomology", "insects", src},
                                                {"ornithology", "birds", src},
                                                {"seismology", "earthquakes", src},
                                                {"volcanology", "volcanoes", src},
                                            }));
        content.set("random.tsv", tsv_file({"kind", "item", "home", "source"},
                                           {
                                               {"Creature", "kiwi", "New Zealand", src},
                                               {"Company", "Toyota", "Japan", src},
                                               {"Martial art", "judo", "Japan", src},
                                           }));
        content.set("randomwhat.tsv",
                    tsv_file({"question", "answer", "source"},
                             {
                                 {"is a barometer", "an instrument measuring air pressure", src},
                                 {"is a thermometer", "an instrument measuring temperature", src},
                                 {"is a haiku", "a short Japanese poem", src},
                                 {"is a sonnet", "a poem of fourteen lines", src},
                             }));
        content.set("randommany.tsv",
                    tsv_file({"question", "answer", "low", "high", "source"},
                             {
                                 {"How many sides does a pentagon have", "5", "3", "12", src},
                                 {"How many sides does a hexagon have", "6", "3", "12", src},
                                 {"How many sides does a heptagon have", "7", "3", "12", src},
                                 {"How many sides does an octagon have", "8", "3", "12", src},
                             }));
        content.set(
            "randomgen.tsv",
            tsv_file({"question", "answer", "wrong1", "wrong2", "wrong3", "source"},
                     {
                         {"What is the chemical symbol for gold?", "Au", "Ag", "Gd", "Go", src},
                         {"What is the chemical symbol for iron?", "Fe", "Ir", "In", "Fr", src},
                     }));
        content.set("planets.tsv",
                    tsv_file({"planet", "moons", "source"}, {
                                                                {"Mercury", "0", src},
                                                                {"Venus", "0", src},
                                                                {"Earth", "x", src},
                                                                {"Mars", "2", src},
                                                                {"Jupiter", "95", src},
                                                                {"Saturn", "274", src},
                                                                {"Uranus", "29", src},
                                                                {"Neptune", "16", src},
                                                            }));
        content.set("roman.tsv", tsv_file({"digit", "roman1000", "roman100", "roman10", "roman1"},
                                          {
                                              {"0", "", "", "", ""},
                                              {"1", "M", "C", "X", "I"},
                                              {"2", "MM", "CC", "XX", "II"},
                                              {"3", "MMM", "CCC", "XXX", "III"},
                                              {"4", "MMMM", "CD", "XL", "IV"},
                                              {"5", "", "D", "L", "V"},
                                              {"6", "", "DC", "LX", "VI"},
                                              {"7", "", "DCC", "LXX", "VII"},
                                              {"8", "", "DCCC", "LXXX", "VIII"},
                                              {"9", "", "CM", "XC", "IX"},
                                          }));
        content.set("homonyms.tsv", tsv_file({"homonymcity", "homonymcountry", "sharedwith",
                                              "geonameid", "population"},
                                             {{"Cairo", "Ghana", "Egypt", "1", "100000"}}));
        content.set("regions.tsv",
                    tsv_file({"regioncountry", "region"}, {
                                                              {"Egypt", "X"},
                                                              {"France", "Europe"},
                                                              {"Japan", "Asia"},
                                                              {"New Zealand", "Oceania"},
                                                          }));
        content.set("also_right.tsv",
                    tsv_file({"column", "row", "alsoright", "reason"},
                             {{"continent", "Spain", "Africa", "Ceuta and Melilla"}}));
    }
};

}  // namespace globequiz::testing
