#pragma once

// The wordings of every question kind, as templates, and the values a table row puts into
// them: what the tests compare the generators' questions against. Names go in as a
// sentence writes them (the articles have their own test).
#include <cctype>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "catalogue/catalogue.h"
#include "questions/general_questions.h"
#include "questions/names_in_text.h"

namespace globequiz::testing {

struct WordingTemplate {
    int type;
    int kind;
    const char* text;
};

inline constexpr WordingTemplate kWordings[] = {
#include "questions/wording_table.inc"
};
inline constexpr int kWordingCount = static_cast<int>(std::size(kWordings));

using Values = std::map<std::string, std::string>;

inline std::string fill(std::string text, const Values& values) {
    for (const auto& [name, value] : values) {
        const std::string key = "{" + name + "}";
        for (auto at = text.find(key); at != std::string::npos;
             at = text.find(key, at + value.size())) {
            text.replace(at, key.size(), value);
        }
    }
    return text;
}

// The index of the kind's wording that gives `text` with these values, or -1.
inline int matching_wording(int type, int kind, const Values& values, const std::string& text) {
    for (int i = 0; i < kWordingCount; ++i) {
        const WordingTemplate& w = kWordings[i];
        if (w.type == type && w.kind == kind && fill(w.text, values) == text)
            return i;
    }
    return -1;
}

// A country's name as a sentence writes it: {K} inside, {K^} at the start.
inline void country(Values& v, const std::string& name) {
    v["K"] = questions::in_sentence(name, questions::NameKind::country);
    v["K^"] = questions::in_sentence(name, questions::NameKind::country, true);
}

// The values that row `row` of the kind's table puts into its wordings. For the Roman
// numerals the "row" is the number asked.
inline Values values_for(const Catalogue& s, int type, int kind, int row) {
    Values v;
    switch (type) {
        case 3:
            v["N"] = questions::in_sentence(s.landmarkname[row], questions::NameKind::landmark);
            v["N^"] =
                questions::in_sentence(s.landmarkname[row], questions::NameKind::landmark, true);
            break;
        case 4:
            v["F"] = s.personfamous[row];
            v["P"] = s.personname[row];
            // A role that ends in a phrase of its own sets the name apart by commas.
            if (v["F"].find(" of ") != std::string::npos) {
                v["F"] += ",";
                v["P"] += ",";
            }
            break;
        case 5:
            if (kind == 1)
                v["C"] = s.capitalsname[row];
            if (kind == 2)
                country(v, s.capitalscountry[row]);
            if (kind == 3)
                v["Y"] = s.coordcities[row];
            if (kind == 4)
                country(v, s.coordcountries[row]);
            break;
        case 6:
            if (kind == 1)
                country(v, s.currencycountry[row]);
            if (kind == 2)
                v["M"] = questions::in_sentence(s.currency[row], questions::NameKind::currency);
            break;
        case 7:
            v["LAT"] = s.coordlatitudes[row];
            v["LON"] = s.coordlongitudes[row];
            break;
        case 9:
        case 10:
            v["name"] = questions::in_sentence(s.nation[row][0], questions::NameKind::country);
            v["continent"] = s.nation[row][1];
            for (int k = 1; k <= 5; ++k) {
                if (s.nationcont[k] == s.nation[row][1])
                    v["adjective"] = s.nationcontx[k];
            }
            break;
        case 11:
            if (kind <= 2) {
                v["year"] = s.olympicdate[row];
                v["type"] = row > 26 ? "Winter " : "";
            } else {
                for (int cell = 0; cell < 6; ++cell)
                    v["cell" + std::to_string(cell)] = s.worldcup[row][cell];
                // The teams and hosts as the sentence writes them.
                for (int cell : {1, 2, 5}) {
                    const std::string& team = s.worldcup[row][cell];
                    v["cell" + std::to_string(cell)] =
                        questions::in_sentence(team, questions::NameKind::country);
                    v["cell" + std::to_string(cell) + "^"] =
                        questions::in_sentence(team, questions::NameKind::country, true);
                }
                const std::string score = s.worldcup[row][3] + "–" + s.worldcup[row][4];
                v["score"] = s.worldcup[row][3] == s.worldcup[row][4]
                                 ? " on penalties after a " + score + " draw"
                                 : " " + score;
            }
            break;
        case 12:
            v["name"] = s.studyname[row];
            v["Name"] = s.studyname[row];
            v["Name"][0] =
                static_cast<char>(std::toupper(static_cast<unsigned char>(v["Name"][0])));
            v["description"] = s.studydescription[row];
            break;
        case 15:
            if (kind == 1)
                v["cell0"] = s.randommany[row][0];
            if (kind == 2)
                v["cell0"] = s.planets[row][0];
            if (kind == 3)
                v["item"] = s.random[row][1];
            if (kind == 4)
                v["cell0"] = s.randomgen[row][0];
            if (kind == 5)
                v["number"] = std::to_string(row);
            if (kind == 6)
                v["cell0"] = s.randomwhat[row][0];
            break;
        default:
            break;
    }
    return v;
}

// The rows of the table that the type and kind ask from (the Roman numerals have none).
inline int rows_of(const Catalogue& s, int type, int kind) {
    switch (type) {
        case 1:
        case 2:
            return s.flagtotal;
        case 3:
            return s.landmarktotal;
        case 4:
            return s.persontotal;
        case 5:
            return kind <= 2 ? s.capitalstotal : s.coordtotal;
        case 6:
            return s.currencytotal;
        case 7:
            return s.coordtotal;
        case 8:
            return s.shapetotal;
        case 9:
        case 10:
            return s.nationtotal;
        case 11:
            return kind <= 2 ? s.olympiccitytotal : s.worldcuptotal;
        case 12:
            return s.studytotal;
        case 13:
        case 14:
            return s.allytotal;
        default:
            switch (kind) {
                case 1:
                    return s.randommanytotal;
                case 2:
                    return 8;
                case 3:
                    return s.randomtotal;
                case 4:
                    return s.randomgentotal;
                default:
                    return s.randomwhattotal;
            }
    }
}

// Every wording of every question kind filled from every row of its table (for the Roman
// numerals, every number asked): each question text the game can show, once.
inline std::set<std::string> every_filled_wording(const Catalogue& s) {
    std::set<std::string> texts;
    for (const WordingTemplate& w : kWordings) {
        const bool roman = w.type == 15 && w.kind == 5;
        const int first = roman ? questions::kFirstRomanNumber : 1;
        const int last = roman ? questions::kLastRomanNumber : rows_of(s, w.type, w.kind);
        for (int row = first; row <= last; ++row) {
            // A nation on no continent is never asked about its continent.
            if (w.type == 9 && s.nation[row][1] == "X")
                continue;
            texts.insert(fill(w.text, values_for(s, w.type, w.kind, row)));
        }
    }
    return texts;
}

}  // namespace globequiz::testing
