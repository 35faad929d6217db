#pragma once

#include <array>
#include <string>
#include <vector>

namespace globequiz {

// A column of a table: entry k holds row k, entry 0 is never content.
using Column = std::vector<std::string>;
// A row table: entry k is row k as cells numbered from 0.
template <std::size_t Cells>
using RowTable = std::vector<std::array<std::string, Cells>>;

// The content tables of the game, filled once per launch at the loading stages and only
// read afterwards. What changes during play (the asked lists) is the questions' state.
struct Catalogue {
    // Sizes of the tables.
    int flagtotal = 170;
    int shapetotal = 40;
    int landmarktotal = 70;
    int persontotal = 100;
    int capitalstotal = 179;
    int currencytotal = 129;
    int coordtotal = 819;
    int nationtotal = 128;
    int worldcuptotal = 19;
    int olympiccitytotal = 46;
    int olympiccountrytotal = 46;
    int allytotal = 74;
    int studytotal = 101;
    int randomtotal = 31;
    int randomwhattotal = 83;
    int randommanytotal = 45;
    int randomgentotal = 44;
    int homonymtotal = 30;
    int alsorighttotal = 20;
    int regiontotal = 197;

    // Flags, shapes, landmarks, people, capitals, currencies, cities.
    Column flagname;
    Column shapename;
    Column landmarkname, landmarkcity, landmarkcountry, landmarknamed;
    Column personname, personfamous, personborn, personcity, personcountry;
    Column capitalscountry, capitalsname;
    Column currencycountry, currency;
    Column coordlatitudes, coordlongitudes, coordcountries, coordcities, coordcitiesx;

    // Nations: cell 0 name, 1 continent or "X", 2-8 land neighbours then "N" fillers.
    RowTable<9> nation;
    Column nationcont, nationcontx;  // entries 1-5: continent names and adjectives
    // Every country with its region: a continent, "Oceania", or "X" for none.
    Column regioncountry, region;
    // World Cup: year, host, winner, winner's score, runner-up's score, runner-up.
    RowTable<6> worldcup;
    Column olympicdate, olympiccityname, olympiccountryname;  // rows 27-46 are Winter Games
    Column allyname, allyopec, allynato, allyperun, allyeu, allyarab, allyasean, allygoe;
    Column studyname, studydescription;
    RowTable<3> random;      // kind, item, home
    RowTable<2> randomwhat;  // rest of a "What" question, definition
    RowTable<4> randommany;  // question, answer, lowest and highest wrong answer
    RowTable<5> randomgen;   // question, answer, three wrong answers
    RowTable<2> planets;     // name, moons ("x" for the Earth)
    Column roman1000, roman100, roman10, roman1;

    // Answers that a question must not offer as wrong although its row does not hold them.
    // A city name of the city table and another country with a notable city of that name.
    Column homonymcity, homonymcountry;
    // For a row (by its name) of the people, landmark or nation table, an answer of the
    // named answer column that many players would rightly call right as well.
    Column alsorightcolumn, alsorightrow, alsorightanswer;
};

}  // namespace globequiz
