#include "catalogue/catalogue_loader.h"

#include <algorithm>

#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <unordered_set>

#include "catalogue/alliances.h"
#include "catalogue/catalogue_checks.h"
#include "catalogue/coordinates.h"
#include "catalogue/fairness.h"
#include "catalogue/row_roles.h"
#include "catalogue/table_file.h"

namespace globequiz {

std::string LoadError::text() const {
    if (file.empty())
        return message;
    if (line == 0)
        return file + ": " + message;
    return file + ":" + std::to_string(line) + ": " + message;
}

namespace {

using loading::Check;
using loading::quote;
using loading::TableFile;
using tsv::ColumnSpec;

constexpr ColumnSpec kFlagColumns[] = {{"flagname"}, {"code"}};
constexpr ColumnSpec kShapeColumns[] = {{"shapename"}, {"code"}};
constexpr ColumnSpec kLandmarkColumns[] = {
    {"landmarkname"}, {"landmarkcity"}, {"landmarkcountry"}, {"landmarknamed", true}, {"source"}};
constexpr ColumnSpec kPeopleColumns[] = {{"personname"}, {"personfamous"},  {"personborn"},
                                         {"personcity"}, {"personcountry"}, {"source"}};
constexpr ColumnSpec kCapitalColumns[] = {{"capitalscountry"}, {"capitalsname"}};
constexpr ColumnSpec kCurrencyColumns[] = {{"currencycountry"}, {"currency"}};
constexpr ColumnSpec kCityColumns[] = {{"coordcities"},        {"coordcountries"},
                                       {"coordlatitudes"},     {"coordlongitudes"},
                                       {"coordcitiesx", true}, {"geonameid"}};
constexpr ColumnSpec kNationColumns[] = {{"nation"},  {"continent"}, {"border1"},
                                         {"border2"}, {"border3"},   {"border4"},
                                         {"border5"}, {"border6"},   {"border7"}};
constexpr ColumnSpec kContinentColumns[] = {{"nationcont"}, {"nationcontx"}};
constexpr ColumnSpec kWorldCupColumns[] = {
    {"year"}, {"host"}, {"winner"}, {"winnerscore"}, {"runnerupscore"}, {"runnerup"}, {"source"}};
constexpr ColumnSpec kOlympicColumns[] = {
    {"olympicdate"}, {"olympiccityname"}, {"olympiccountryname"}, {"source"}};
constexpr ColumnSpec kAllianceColumns[] = {{"allyname"}, {"allyopec"}, {"allynato"},  {"allyperun"},
                                           {"allyeu"},   {"allyarab"}, {"allyasean"}, {"allygoe"}};
static_assert(
    [] {
        for (std::size_t k = 0; k < kAlliances.size(); ++k) {
            if (kAllianceColumns[k + 1].name != kAlliances[k].column)
                return false;
        }
        return std::size(kAllianceColumns) == kAlliances.size() + 1;
    }(),
    "the alliance columns follow allyname in the order of the alliance table");
constexpr ColumnSpec kStudyColumns[] = {{"studyname"}, {"studydescription"}, {"source"}};
constexpr ColumnSpec kRandomColumns[] = {{"kind"}, {"item"}, {"home"}, {"source"}};
constexpr ColumnSpec kRandomWhatColumns[] = {{"question"}, {"answer"}, {"source"}};
constexpr ColumnSpec kRandomManyColumns[] = {
    {"question"}, {"answer"}, {"low"}, {"high"}, {"source"}};
constexpr ColumnSpec kRandomGenColumns[] = {{"question"}, {"answer"}, {"wrong1"},
                                            {"wrong2"},   {"wrong3"}, {"source"}};
constexpr ColumnSpec kPlanetColumns[] = {{"planet"}, {"moons"}, {"source"}};
constexpr ColumnSpec kHomonymColumns[] = {
    {"homonymcity"}, {"homonymcountry"}, {"sharedwith"}, {"geonameid"}, {"population"}};
constexpr ColumnSpec kRegionColumns[] = {{"regioncountry"}, {"region"}};
constexpr ColumnSpec kAlsoRightColumns[] = {{"column"}, {"row"}, {"alsoright"}, {"reason"}};
constexpr ColumnSpec kRomanColumns[] = {
    {"digit"}, {"roman1000", true}, {"roman100", true}, {"roman10", true}, {"roman1", true}};

constexpr int kPlanets = 8;
using row_roles::kEarth;
constexpr int kRomanDigits = 10;
constexpr int kRomanThousands = 5;  // roman1000 holds entries 0 to 4
using row_roles::kLastSummerGames;

constexpr std::array<std::array<std::string_view, kRomanDigits>, 4> kRomanNumerals{{
    {"", "M", "MM", "MMM", "MMMM", "", "", "", "", ""},
    {"", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"},
    {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"},
    {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"},
}};

constexpr std::array<std::array<std::string_view, 2>, 5> kContinents{{
    {"North America", "North American"},
    {"South America", "South American"},
    {"Asia", "Asian"},
    {"Europe", "European"},
    {"Africa", "African"},
}};

// The first problem of a list of checks, run in order.
Check first_problem(std::initializer_list<std::function<Check()>> checks) {
    for (const auto& check : checks) {
        if (auto problem = check())
            return problem;
    }
    return std::nullopt;
}

void fill(Column& column, const TableFile& f, int cell) {
    column.assign(static_cast<std::size_t>(f.rows()) + 1, std::string());
    for (int row = 1; row <= f.rows(); ++row) {
        column[static_cast<std::size_t>(row)] = f.cell(row, cell);
    }
}

template <std::size_t Cells>
void fill(RowTable<Cells>& table, const TableFile& f) {
    table.assign(static_cast<std::size_t>(f.rows()) + 1, {});
    for (int row = 1; row <= f.rows(); ++row) {
        for (std::size_t k = 0; k < Cells; ++k) {
            table[static_cast<std::size_t>(row)][k] = f.cell(row, static_cast<int>(k));
        }
    }
}

// A column of the file that begins with a lower-case letter a to z in every row.
Check lower_case_start(const TableFile& f, int column, std::string_view name) {
    for (int row = 1; row <= f.rows(); ++row) {
        const std::string_view text = f.cell(row, column);
        if (text[0] < 'a' || text[0] > 'z') {
            return f.at(row, quote(name, text) + " must begin with a lower-case letter");
        }
    }
    return std::nullopt;
}

Check question_mark(const TableFile& f, bool wanted) {
    for (int row = 1; row <= f.rows(); ++row) {
        const std::string_view text = f.cell(row, 0);
        if (text.ends_with('?') != wanted) {
            return f.at(row, quote("question", text) +
                                 (wanted ? " must end with its question mark"
                                         : " must not end with a question mark: the question "
                                           "adds it"));
        }
    }
    return std::nullopt;
}

Check numbers_for_generators(const TableFile& f, int column, std::string_view name) {
    for (int row = 1; row <= f.rows(); ++row) {
        if (!leading_number(f.cell(row, column))) {
            return f.at(row, quote(name, f.cell(row, column)) +
                                 " does not start with a whole number of at most 9 digits");
        }
    }
    return std::nullopt;
}

// --- Stage 1 tables -------------------------------------------------------------------

Check load_roman(ContentSource& content, Catalogue& c) {
    TableFile f;
    if (auto e = loading::open_table(content, "roman.tsv", kRomanColumns, kRomanDigits, f))
        return e;
    for (int row = 1; row <= kRomanDigits; ++row) {
        const std::string digit = std::to_string(row - 1);
        if (f.cell(row, 0) != digit) {
            return f.at(row, quote("digit", f.cell(row, 0)) + " must be \"" + digit +
                                 "\": the rows hold the digits 0 to 9 in order");
        }
        for (std::size_t place = 0; place < kRomanNumerals.size(); ++place) {
            const std::string_view expected =
                kRomanNumerals[place][static_cast<std::size_t>(row - 1)];
            const std::string_view found = f.cell(row, static_cast<int>(place) + 1);
            if (found != expected) {
                return f.at(row, quote(kRomanColumns[place + 1].name, found) + " must be \"" +
                                     std::string(expected) + "\" for the digit " + digit);
            }
        }
    }
    Column* places[] = {&c.roman1000, &c.roman100, &c.roman10, &c.roman1};
    for (std::size_t place = 0; place < 4; ++place) {
        const int entries = place == 0 ? kRomanThousands : kRomanDigits;
        places[place]->assign(static_cast<std::size_t>(entries), std::string());
        for (int digit = 0; digit < entries; ++digit) {
            (*places[place])[static_cast<std::size_t>(digit)] =
                f.cell(digit + 1, static_cast<int>(place) + 1);
        }
    }
    return std::nullopt;
}

Check load_general_knowledge(ContentSource& content, Catalogue& c, ContentProvenance& p) {
    TableFile random;
    TableFile what;
    TableFile many;
    TableFile gen;
    auto problem = first_problem({
        [&] {
            return loading::open_table(content, "random.tsv", kRandomColumns, c.randomtotal,
                                       random);
        },
        [&] {
            return loading::one_of(random, 0, "kind", {"Creature", "Company", "Martial art"});
        },
        [&] {
            return loading::open_table(content, "randomwhat.tsv", kRandomWhatColumns,
                                       c.randomwhattotal, what);
        },
        [&] { return question_mark(what, false); },
        // Rows are told apart by their question: a repeated one would show another's answer.
        [&] { return loading::distinct(what, 0, "question"); },
        [&] { return loading::enough_distinct(what, 1, "answer"); },
        [&] {
            return loading::open_table(content, "randommany.tsv", kRandomManyColumns,
                                       c.randommanytotal, many);
        },
        [&] { return question_mark(many, false); },
        [&] { return loading::distinct(many, 0, "question"); },
        [&] { return numbers_for_generators(many, 1, "answer"); },
        [&] { return loading::each_cell(many, 2, "low", loading::is_decimal, "a whole number"); },
        [&] { return loading::each_cell(many, 3, "high", loading::is_decimal, "a whole number"); },
        [&] { return numbers_for_generators(many, 2, "low"); },
        [&] { return numbers_for_generators(many, 3, "high"); },
        [&]() -> Check {
            for (int row = 1; row <= many.rows(); ++row) {
                const auto low = *leading_number(many.cell(row, 2));
                const auto high = *leading_number(many.cell(row, 3));
                if (low > high) {
                    return many.at(row, "low " + std::string(many.cell(row, 2)) +
                                            " is above high " + std::string(many.cell(row, 3)));
                }
                // The wrong answers are drawn from low to high: an answer outside would stand
                // out among them.
                const auto answer = leading_number(many.cell(row, 1));
                if (answer && (*answer < low || *answer > high)) {
                    return many.at(row, quote("answer", many.cell(row, 1)) +
                                            " is outside its own bounds, low " +
                                            std::string(many.cell(row, 2)) + " to high " +
                                            std::string(many.cell(row, 3)));
                }
            }
            return std::nullopt;
        },
        [&] { return loading::numeric_bounds(many); },
        [&] {
            return loading::open_table(content, "randomgen.tsv", kRandomGenColumns,
                                       c.randomgentotal, gen);
        },
        [&] { return question_mark(gen, true); },
        [&] { return loading::distinct(gen, 0, "question"); },
        [&]() -> Check {
            for (int row = 1; row <= gen.rows(); ++row) {
                for (int cell = 2; cell <= 4; ++cell) {
                    for (int before = 1; before < cell; ++before) {
                        if (gen.cell(row, cell) != gen.cell(row, before))
                            continue;
                        return gen.at(
                            row, quote(kRandomGenColumns[cell].name, gen.cell(row, cell)) +
                                     " repeats " + std::string(kRandomGenColumns[before].name) +
                                     "; a general question needs four different answers");
                    }
                }
                // A wrong answer that names what the answer names would be right as well.
                for (int cell = 2; cell <= 4; ++cell) {
                    if (same_answer(gen.cell(row, cell), gen.cell(row, 1))) {
                        return gen.at(row,
                                      quote(kRandomGenColumns[cell].name, gen.cell(row, cell)) +
                                          " names the same as the answer " +
                                          quote("answer", gen.cell(row, 1)));
                    }
                }
            }
            return std::nullopt;
        },
    });
    if (problem)
        return problem;
    fill(c.random, random);
    fill(c.randomwhat, what);
    fill(c.randommany, many);
    fill(c.randomgen, gen);
    fill(p.randomsource, random, 3);
    fill(p.randomwhatsource, what, 2);
    fill(p.randommanysource, many, 4);
    fill(p.randomgensource, gen, 5);
    return std::nullopt;
}

Check load_planets(ContentSource& content, Catalogue& c, ContentProvenance& p) {
    TableFile f;
    if (auto e = loading::open_table(content, "planets.tsv", kPlanetColumns, kPlanets, f))
        return e;
    // A moon question names its planet: two rows of one name would ask one with the other's
    // count.
    if (auto e = loading::distinct(f, 0, "planet"))
        return e;
    std::unordered_set<std::string_view> counts;
    for (int row = 1; row <= kPlanets; ++row) {
        const std::string_view moons = f.cell(row, 1);
        if (row == kEarth) {
            if (moons != "x") {
                return f.at(row, quote("moons", moons) +
                                     " must be \"x\": row 3, the Earth's, is never asked");
            }
            continue;
        }
        if (!loading::is_decimal(moons) || !leading_number(moons)) {
            return f.at(row, quote("moons", moons) + " is not a whole number");
        }
        counts.insert(moons);
    }
    if (counts.size() < 4) {
        return f.whole("the planets other than the Earth hold " + std::to_string(counts.size()) +
                       " different moon counts; the moon questions need at least 4");
    }
    fill(c.planets, f);
    fill(p.planetsource, f, 2);
    return std::nullopt;
}

// Row k of `file` against picture k of the set the manifest ties to the table: the key in
// `column` must be the picture's.
Check rows_match_pictures(const TableFile& f, std::string_view table, int column,
                          const PictureFiles* pictures) {
    if (pictures == nullptr)
        return std::nullopt;
    const PictureFiles::RowPictures* set = pictures->row_pictures(table);
    if (set == nullptr)
        return f.whole("the picture manifest has no picture set for this table");
    for (int row = 1; row <= f.rows(); ++row) {
        const std::string_view key = f.cell(row, column);
        const auto index = static_cast<std::size_t>(row - 1);
        if (index >= set->keys.size()) {
            return f.at(row, "the row is for " + std::string(key) + " but " + set->set +
                                 " has no picture " + std::to_string(row));
        }
        if (key != set->keys[index]) {
            // Rows moved within the table leave both keys in both lists; a key that is in
            // neither list may as well be the manifest's damage as the table's.
            const auto in_table = [&](std::string_view k) {
                for (int r = 1; r <= f.rows(); ++r) {
                    if (f.cell(r, column) == k)
                        return true;
                }
                return false;
            };
            const bool unknown_both =
                !in_table(set->keys[index]) &&
                std::find(set->keys.begin(), set->keys.end(), key) == set->keys.end();
            return f.at(
                row, "the row is for " + std::string(key) + " but picture " + std::to_string(row) +
                         " of " + set->set + " is for " + set->keys[index] +
                         (unknown_both ? " in the \"keys\" of " + pictures->manifest_shown() +
                                             ", which no row of the table is for"
                                       : ""));
        }
    }
    if (set->keys.size() != static_cast<std::size_t>(f.rows())) {
        return f.whole(set->set + " has " + std::to_string(set->keys.size()) +
                       " pictures for the table's " + std::to_string(f.rows()) + " rows");
    }
    return std::nullopt;
}

Check load_landmarks(ContentSource& content, Catalogue& c, ContentProvenance& p,
                     const MarkerCounts& markers, const PictureFiles* pictures) {
    TableFile f;
    auto problem = first_problem({
        [&] {
            return loading::open_table(content, "landmarks.tsv", kLandmarkColumns, c.landmarktotal,
                                       f);
        },
        [&] { return loading::distinct(f, 0, "landmarkname"); },
        [&] { return loading::enough_distinct(f, 0, "landmarkname"); },
        [&] { return loading::enough_distinct(f, 1, "landmarkcity"); },
        [&] { return loading::enough_distinct(f, 2, "landmarkcountry"); },
        [&] {
            return loading::marker_column(f, 3, "landmarknamed", "named", markers.named_landmarks);
        },
        [&] { return rows_match_pictures(f, "landmarks.tsv", 0, pictures); },
    });
    if (problem)
        return problem;
    fill(c.landmarkname, f, 0);
    fill(c.landmarkcity, f, 1);
    fill(c.landmarkcountry, f, 2);
    fill(c.landmarknamed, f, 3);
    fill(p.landmarksource, f, 4);
    return std::nullopt;
}

Check load_people(ContentSource& content, Catalogue& c, ContentProvenance& p) {
    TableFile f;
    auto problem = first_problem({
        [&] {
            return loading::open_table(content, "people.tsv", kPeopleColumns, c.persontotal, f);
        },
        [&] { return loading::distinct(f, 0, "personname"); },
        [&] {
            return loading::each_cell(f, 2, "personborn", loading::is_birth_year,
                                      "a year of three or four digits, or up to four digits "
                                      "followed by \" BC\"");
        },
        [&] { return loading::enough_distinct(f, 2, "personborn"); },
        [&] { return loading::enough_distinct(f, 3, "personcity"); },
        [&] { return loading::enough_distinct(f, 4, "personcountry"); },
    });
    if (problem)
        return problem;
    fill(c.personname, f, 0);
    fill(c.personfamous, f, 1);
    fill(c.personborn, f, 2);
    fill(c.personcity, f, 3);
    fill(c.personcountry, f, 4);
    fill(p.personsource, f, 5);
    return std::nullopt;
}

Check load_capitals(ContentSource& content, Catalogue& c) {
    TableFile f;
    auto problem = first_problem({
        [&] {
            return loading::open_table(content, "capitals.tsv", kCapitalColumns, c.capitalstotal,
                                       f);
        },
        [&] { return loading::distinct(f, 0, "capitalscountry"); },
        [&] { return loading::distinct(f, 1, "capitalsname"); },
        [&] { return loading::enough_distinct(f, 0, "capitalscountry"); },
        [&] { return loading::enough_distinct(f, 1, "capitalsname"); },
    });
    if (problem)
        return problem;
    fill(c.capitalscountry, f, 0);
    fill(c.capitalsname, f, 1);
    return std::nullopt;
}

// flags.tsv and shapes.tsv: a distinct name per picture and its country code.
Check load_pictured_names(ContentSource& content, std::string_view file,
                          std::span<const ColumnSpec> columns, int rows, Column& names,
                          Column& codes, const PictureFiles* pictures) {
    TableFile f;
    const std::string_view name = columns[0].name;
    auto problem = first_problem({
        [&] { return loading::open_table(content, file, columns, rows, f); },
        [&] { return loading::distinct(f, 0, name); },
        [&] { return loading::enough_distinct(f, 0, name); },
        [&] {
            return loading::each_cell(f, 1, "code", loading::is_country_code,
                                      "a two-letter country code in lower case");
        },
        [&] { return loading::distinct(f, 1, "code"); },
        [&] { return rows_match_pictures(f, file, 1, pictures); },
    });
    if (problem)
        return problem;
    fill(names, f, 0);
    fill(codes, f, 1);
    return std::nullopt;
}

Check load_olympics(ContentSource& content, Catalogue& c, ContentProvenance& p) {
    TableFile f;
    auto problem = first_problem({
        [&] {
            return loading::open_table(content, "olympics.tsv", kOlympicColumns, c.olympiccitytotal,
                                       f);
        },
        [&] {
            return loading::each_cell(f, 0, "olympicdate", loading::is_year, "a four-digit year");
        },
        [&]() -> Check {
            for (int row = 2; row <= f.rows(); ++row) {
                if (row == kLastSummerGames + 1) {
                    if (f.cell(row, 0) <= f.cell(row - 1, 0))
                        continue;
                    return f.at(row, quote("olympicdate", f.cell(row, 0)) + " comes after \"" +
                                         std::string(f.cell(row - 1, 0)) + "\": rows 1 to " +
                                         std::to_string(kLastSummerGames) +
                                         " are the Summer Games, and the Winter Games begin "
                                         "their own run at row " +
                                         std::to_string(row));
                }
                if (f.cell(row, 0) > f.cell(row - 1, 0))
                    continue;
                const bool summer = row <= kLastSummerGames;
                return f.at(row, quote("olympicdate", f.cell(row, 0)) + " does not come after \"" +
                                     std::string(f.cell(row - 1, 0)) + "\": rows " +
                                     (summer ? "1 to 26 (Summer" : "27 on (Winter") +
                                     " Games) run in chronological order");
            }
            return std::nullopt;
        },
        [&] { return loading::enough_distinct(f, 1, "olympiccityname"); },
        [&] { return loading::enough_distinct(f, 2, "olympiccountryname"); },
    });
    if (problem)
        return problem;
    fill(c.olympicdate, f, 0);
    fill(c.olympiccityname, f, 1);
    fill(c.olympiccountryname, f, 2);
    fill(p.olympicsource, f, 3);
    return std::nullopt;
}

// The catalogue's table sizes, which the files must match.
Check check_totals(const Catalogue& c) {
    const std::pair<std::string_view, int> totals[] = {
        {"flagtotal", c.flagtotal},
        {"shapetotal", c.shapetotal},
        {"landmarktotal", c.landmarktotal},
        {"persontotal", c.persontotal},
        {"capitalstotal", c.capitalstotal},
        {"currencytotal", c.currencytotal},
        {"coordtotal", c.coordtotal},
        {"nationtotal", c.nationtotal},
        {"worldcuptotal", c.worldcuptotal},
        {"olympiccitytotal", c.olympiccitytotal},
        {"olympiccountrytotal", c.olympiccountrytotal},
        {"allytotal", c.allytotal},
        {"studytotal", c.studytotal},
        {"randomtotal", c.randomtotal},
        {"randomwhattotal", c.randomwhattotal},
        {"randommanytotal", c.randommanytotal},
        {"randomgentotal", c.randomgentotal},
        {"homonymtotal", c.homonymtotal},
        {"alsorighttotal", c.alsorighttotal},
        {"regiontotal", c.regiontotal},
    };
    for (const auto& [name, total] : totals) {
        if (total < 1 || total > 100000) {
            return LoadError{"", 0,
                             "table size " + std::string(name) + " is " + std::to_string(total) +
                                 "; it must be from 1 to 100000"};
        }
    }
    if (c.olympiccitytotal < row_roles::kFewestOlympicRows) {
        return LoadError{"", 0,
                         "table size olympiccitytotal is " + std::to_string(c.olympiccitytotal) +
                             "; the Olympic questions ask about rows " +
                             std::to_string(row_roles::kFirstAskedGames) + " to " +
                             std::to_string(kLastSummerGames) + " (Summer Games) and from " +
                             std::to_string(row_roles::kFewestOlympicRows) +
                             " on (Winter Games), so it must be at least " +
                             std::to_string(row_roles::kFewestOlympicRows)};
    }
    if (c.olympiccountrytotal != c.olympiccitytotal) {
        return LoadError{"", 0,
                         "olympiccountrytotal must equal olympiccitytotal: the Olympic "
                         "columns share one file"};
    }
    return std::nullopt;
}

// --- Stage 2 to 5 tables --------------------------------------------------------------

Check load_currencies(ContentSource& content, Catalogue& c) {
    TableFile f;
    auto problem = first_problem({
        [&] {
            return loading::open_table(content, "currencies.tsv", kCurrencyColumns, c.currencytotal,
                                       f);
        },
        [&]() -> Check {
            for (int row = 1; row <= f.rows(); ++row) {
                if (loading::has_upper_case_letter(f.cell(row, 1))) {
                    return f.at(row, quote("currency", f.cell(row, 1)) +
                                         " must be lower case: it reads inside a sentence");
                }
            }
            return std::nullopt;
        },
        [&] { return loading::enough_distinct(f, 1, "currency"); },
        [&] { return loading::currency_rows(f); },
    });
    if (problem)
        return problem;
    fill(c.currencycountry, f, 0);
    fill(c.currency, f, 1);
    return std::nullopt;
}

Check load_alliances(ContentSource& content, Catalogue& c) {
    TableFile f;
    if (auto e = loading::open_table(content, "alliances.tsv", kAllianceColumns, c.allytotal, f)) {
        return e;
    }
    if (auto e = loading::distinct(f, 0, "allyname"))
        return e;
    for (std::size_t k = 0; k < kAlliances.size(); ++k) {
        if (auto e = loading::one_of(f, static_cast<int>(k) + 1, kAlliances[k].column, {"Y", "N"}))
            return e;
    }
    if (auto e = loading::alliance_columns(f))
        return e;
    fill(c.allyname, f, 0);
    for (std::size_t k = 0; k < kAlliances.size(); ++k)
        fill(c.*kAlliances[k].members, f, static_cast<int>(k) + 1);
    return std::nullopt;
}

Check load_studies(ContentSource& content, Catalogue& c, ContentProvenance& p) {
    TableFile f;
    auto problem = first_problem({
        [&] { return loading::open_table(content, "studies.tsv", kStudyColumns, c.studytotal, f); },
        [&] { return loading::distinct(f, 0, "studyname"); },
        // Two fields described alike would both be right for "What is the study of ...".
        [&] { return loading::distinct(f, 1, "studydescription"); },
        [&] { return lower_case_start(f, 0, "studyname"); },
        [&] { return lower_case_start(f, 1, "studydescription"); },
        [&] { return loading::enough_distinct(f, 0, "studyname"); },
        [&] { return loading::enough_distinct(f, 1, "studydescription"); },
    });
    if (problem)
        return problem;
    fill(c.studyname, f, 0);
    fill(c.studydescription, f, 1);
    fill(p.studysource, f, 2);
    return std::nullopt;
}

Check load_continents(ContentSource& content, Catalogue& c) {
    TableFile f;
    if (auto e = loading::open_table(content, "continents.tsv", kContinentColumns,
                                     static_cast<int>(kContinents.size()), f)) {
        return e;
    }
    for (int row = 1; row <= f.rows(); ++row) {
        for (int cell = 0; cell < 2; ++cell) {
            const std::string_view expected =
                kContinents[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(cell)];
            if (f.cell(row, cell) == expected)
                continue;
            return f.at(row, quote(kContinentColumns[cell].name, f.cell(row, cell)) +
                                 " must be \"" + std::string(expected) +
                                 "\": the continents are North America, South America, Asia, "
                                 "Europe and Africa, in this order, with their adjectives");
        }
    }
    fill(c.nationcont, f, 0);
    fill(c.nationcontx, f, 1);
    return std::nullopt;
}

bool is_final_score(std::string_view text) {
    return loading::is_decimal(text) && text.size() <= 2;
}

Check load_worldcup(ContentSource& content, Catalogue& c, ContentProvenance& p) {
    TableFile f;
    auto problem = first_problem({
        [&] {
            return loading::open_table(content, "worldcup.tsv", kWorldCupColumns, c.worldcuptotal,
                                       f);
        },
        [&] { return loading::each_cell(f, 0, "year", loading::is_year, "a four-digit year"); },
        [&] { return loading::distinct(f, 0, "year"); },
        [&] {
            return loading::each_cell(f, 3, "winnerscore", is_final_score,
                                      "a whole number of goals from 0 to 99");
        },
        [&] {
            return loading::each_cell(f, 4, "runnerupscore", is_final_score,
                                      "a whole number of goals from 0 to 99");
        },
        [&]() -> Check {
            // A final drawn after extra time was won on penalties: the score is level.
            for (int row = 1; row <= f.rows(); ++row) {
                if (*leading_number(f.cell(row, 3)) < *leading_number(f.cell(row, 4))) {
                    return f.at(row, "winnerscore " + std::string(f.cell(row, 3)) +
                                         " is below runnerupscore " + std::string(f.cell(row, 4)) +
                                         ": the winner cannot score fewer goals");
                }
            }
            return std::nullopt;
        },
        [&]() -> Check {
            for (int row = 1; row <= f.rows(); ++row) {
                if (f.cell(row, 2) == f.cell(row, 5)) {
                    return f.at(row, quote("runnerup", f.cell(row, 5)) + " is also the winner");
                }
            }
            return std::nullopt;
        },
        [&] { return loading::enough_distinct(f, 0, "year"); },
        [&] { return loading::enough_distinct(f, 1, "host"); },
        [&] { return loading::enough_distinct(f, 2, "winner"); },
    });
    if (problem)
        return problem;
    fill(c.worldcup, f);
    fill(p.worldcupsource, f, 6);
    return std::nullopt;
}

Check load_nations(ContentSource& content, Catalogue& c) {
    TableFile f;
    if (auto e = loading::open_table(content, "nations.tsv", kNationColumns, c.nationtotal, f)) {
        return e;
    }
    if (auto e = loading::nation_rows(f, c.nationcont))
        return e;
    fill(c.nation, f);
    return std::nullopt;
}

bool in_column(const Column& column, std::string_view text) {
    for (std::size_t row = 1; row < column.size(); ++row) {
        if (column[row] == text)
            return true;
    }
    return false;
}

// After the city table: every pair names a city of the table, the country of one of its
// rows, and another country of the game.
// Every country once, each in a region: a continent of continents.tsv, "Oceania" or "X".
Check load_regions(ContentSource& content, Catalogue& c) {
    TableFile f;
    auto problem = first_problem({
        [&] {
            return loading::open_table(content, "regions.tsv", kRegionColumns, c.regiontotal, f);
        },
        [&] { return loading::distinct(f, 0, "regioncountry"); },
        [&]() -> Check {
            for (int row = 1; row <= f.rows(); ++row) {
                const std::string_view region = f.cell(row, 1);
                bool known = region == "Oceania" || region == "X";
                for (std::size_t k = 1; k < c.nationcont.size(); ++k)
                    known = known || c.nationcont[k] == region;
                if (!known) {
                    return f.at(row, quote("region", region) +
                                         " is no continent of continents.tsv, nor \"Oceania\" "
                                         "or \"X\"");
                }
            }
            return std::nullopt;
        },
    });
    if (problem)
        return problem;
    fill(c.regioncountry, f, 0);
    fill(c.region, f, 1);
    return std::nullopt;
}

Check load_homonyms(ContentSource& content, Catalogue& c) {
    TableFile f;
    auto problem = first_problem({
        [&] {
            return loading::open_table(content, "homonyms.tsv", kHomonymColumns, c.homonymtotal, f);
        },
        [&]() -> Check {
            for (int row = 1; row <= f.rows(); ++row) {
                const std::string_view city = f.cell(row, 0);
                const std::string_view country = f.cell(row, 1);
                const std::string_view shared = f.cell(row, 2);
                bool city_found = false;
                bool pair_found = false;
                bool already = false;
                for (int r = 1; r < static_cast<int>(c.coordcities.size()); ++r) {
                    if (c.coordcities[r] != city)
                        continue;
                    city_found = true;
                    pair_found = pair_found || c.coordcountries[r] == shared;
                    already = already || c.coordcountries[r] == country;
                }
                if (!city_found)
                    return f.at(row, quote("homonymcity", city) + " is no city of cities.tsv");
                if (!pair_found) {
                    return f.at(row, quote("sharedwith", shared) + " has no row " +
                                         quote("coordcities", city) + " in cities.tsv");
                }
                if (already || country == shared) {
                    return f.at(row, quote("homonymcountry", country) +
                                         " already has that city in cities.tsv");
                }
                if (!in_column(c.coordcountries, country)) {
                    return f.at(row,
                                quote("homonymcountry", country) + " is no country of cities.tsv");
                }
            }
            return std::nullopt;
        },
    });
    if (problem)
        return problem;
    fill(c.homonymcity, f, 0);
    fill(c.homonymcountry, f, 1);
    return std::nullopt;
}

// After the people, landmark and nation tables: every row names a row of the table its
// column belongs to, and an answer that the column holds (one it could offer) other than
// that row's own.
Check load_also_right(ContentSource& content, Catalogue& c) {
    TableFile f;
    if (auto e = loading::open_table(content, "also_right.tsv", kAlsoRightColumns, c.alsorighttotal,
                                     f)) {
        return e;
    }
    Column nation_names(1), continents(1);
    for (std::size_t r = 1; r < c.nation.size(); ++r) {
        nation_names.push_back(c.nation[r][0]);
        continents.push_back(c.nation[r][1]);
    }
    for (int row = 1; row <= f.rows(); ++row) {
        const std::string_view column = f.cell(row, 0);
        const Column* keys = nullptr;
        const Column* answers = nullptr;
        if (column == "personcountry") {
            keys = &c.personname;
            answers = &c.personcountry;
        } else if (column == "landmarkcity" || column == "landmarkcountry") {
            keys = &c.landmarkname;
            answers = column == "landmarkcity" ? &c.landmarkcity : &c.landmarkcountry;
        } else if (column == "continent") {
            keys = &nation_names;
            answers = &continents;
        } else {
            return f.at(row, quote("column", column) +
                                 " must be personcountry, landmarkcity, landmarkcountry or "
                                 "continent");
        }
        const std::string_view key = f.cell(row, 1);
        const std::string_view answer = f.cell(row, 2);
        int found = 0;
        for (std::size_t r = 1; r < keys->size(); ++r) {
            if ((*keys)[r] == key)
                found = static_cast<int>(r);
        }
        if (found == 0)
            return f.at(row,
                        quote("row", key) + " is no row of the " + std::string(column) + " table");
        if ((*answers)[static_cast<std::size_t>(found)] == answer)
            return f.at(row, quote("alsoright", answer) + " is the row's own answer");
        if (!in_column(*answers, answer) || answer == "X") {
            return f.at(row, quote("alsoright", answer) + " is never an answer of " +
                                 std::string(column) + ", so it needs no row");
        }
    }
    fill(c.alsorightcolumn, f, 0);
    fill(c.alsorightrow, f, 1);
    fill(c.alsorightanswer, f, 2);
    return std::nullopt;
}

}  // namespace

CatalogueLoader::CatalogueLoader(ContentSource& content, MarkerCounts markers,
                                 const PictureFiles* pictures)
    : content_(content), markers_(markers), pictures_(pictures) {}

std::optional<LoadError> CatalogueLoader::run_stage(int stage, Catalogue& catalogue) {
    if (stage < 1 || stage > 5) {
        return LoadError{"", 0, "there is no loading stage " + std::to_string(stage)};
    }
    if (stage != stages_done_ + 1) {
        return LoadError{"", 0,
                         "loading stage " + std::to_string(stage) +
                             " cannot run: the stages run once each, in order, and " +
                             (stages_done_ == 0 ? std::string("none has run")
                                                : "the last one completed is stage " +
                                                      std::to_string(stages_done_))};
    }
    std::optional<LoadError> problem;
    switch (stage) {
        case 1:
            problem = stage_1(catalogue);
            break;
        case 2:
            problem = stage_2(catalogue);
            break;
        case 3:
            problem = stage_3(catalogue);
            break;
        case 4:
            problem = stage_4(catalogue);
            break;
        default:
            problem = stage_5(catalogue);
            break;
    }
    if (!problem)
        stages_done_ = stage;
    return problem;
}

std::optional<LoadError> CatalogueLoader::stage_1(Catalogue& c) {
    if (auto e = check_totals(c))
        return e;
    // The columns that later stages fill, created empty: entry 0 only.
    for (Column* column :
         {&c.currencycountry,  &c.currency,        &c.coordlatitudes, &c.coordlongitudes,
          &c.coordcountries,   &c.coordcities,     &c.coordcitiesx,   &c.allyname,
          &c.allyopec,         &c.allynato,        &c.allyperun,      &c.allyeu,
          &c.allyarab,         &c.allyasean,       &c.allygoe,        &c.studyname,
          &c.studydescription, &c.nationcont,      &c.nationcontx,    &c.homonymcity,
          &c.homonymcountry,   &c.alsorightcolumn, &c.alsorightrow,   &c.alsorightanswer}) {
        column->assign(1, std::string());
    }
    c.nation.assign(1, {});
    c.worldcup.assign(1, {});
    provenance_ = ContentProvenance{};
    return first_problem({
        [&] { return load_roman(content_, c); },
        [&] { return load_general_knowledge(content_, c, provenance_); },
        [&] { return load_planets(content_, c, provenance_); },
        [&] { return load_landmarks(content_, c, provenance_, markers_, pictures_); },
        [&] { return load_people(content_, c, provenance_); },
        [&] { return load_capitals(content_, c); },
        [&] {
            return load_pictured_names(content_, "flags.tsv", kFlagColumns, c.flagtotal, c.flagname,
                                       provenance_.flagcode, pictures_);
        },
        [&] {
            return load_pictured_names(content_, "shapes.tsv", kShapeColumns, c.shapetotal,
                                       c.shapename, provenance_.shapecode, pictures_);
        },
        [&] { return load_olympics(content_, c, provenance_); },
    });
}

std::optional<LoadError> CatalogueLoader::stage_2(Catalogue& c) {
    if (auto e = load_currencies(content_, c))
        return e;
    TableFile f;
    if (auto e = loading::open_table(content_, "cities.tsv", kCityColumns, c.coordtotal, f)) {
        return e;
    }
    for (int row = 1; row <= f.rows(); ++row) {
        if (auto message = latitude_problem(f.cell(row, 2)))
            return f.at(row, std::move(*message));
    }
    fill(c.coordlatitudes, f, 2);
    cities_ = std::move(f.table);
    return std::nullopt;
}

std::optional<LoadError> CatalogueLoader::stage_3(Catalogue& c) {
    TableFile f{content_.describe("cities.tsv"), std::move(cities_)};
    cities_ = tsv::Table{};
    auto problem = first_problem({
        [&]() -> Check {
            for (int row = 1; row <= f.rows(); ++row) {
                if (auto message = longitude_problem(f.cell(row, 3))) {
                    return f.at(row, std::move(*message));
                }
            }
            return std::nullopt;
        },
        [&] { return loading::each_cell(f, 5, "geonameid", loading::is_number_id, "a number"); },
        [&] { return loading::marker_column(f, 4, "coordcitiesx", "x", markers_.marked_cities); },
        [&] { return loading::enough_distinct(f, 0, "coordcities"); },
        [&] { return loading::enough_distinct(f, 1, "coordcountries"); },
        [&] { return loading::marked_city_answers(f); },
    });
    if (problem)
        return problem;
    fill(c.coordlongitudes, f, 3);
    fill(c.coordcountries, f, 1);
    fill(c.coordcities, f, 0);
    fill(c.coordcitiesx, f, 4);
    fill(provenance_.coordgeonameid, f, 5);
    return std::nullopt;
}

std::optional<LoadError> CatalogueLoader::stage_4(Catalogue& c) {
    if (auto e = load_alliances(content_, c))
        return e;
    return load_studies(content_, c, provenance_);
}

std::optional<LoadError> CatalogueLoader::stage_5(Catalogue& c) {
    return first_problem({
        [&] { return load_worldcup(content_, c, provenance_); },
        [&] { return load_continents(content_, c); },
        [&] { return load_regions(content_, c); },
        [&] { return load_nations(content_, c); },
        [&] { return load_homonyms(content_, c); },
        [&] { return load_also_right(content_, c); },
        [&] {
            return loading::country_forms(
                c, [this](std::string_view file) { return content_.describe(file); });
        },
    });
}

std::optional<LoadError> load_catalogue(ContentSource& content, Catalogue& catalogue,
                                        MarkerCounts markers, ContentProvenance* provenance,
                                        const PictureFiles* pictures) {
    CatalogueLoader loader(content, markers, pictures);
    for (int stage = 1; stage <= 5; ++stage) {
        if (auto problem = loader.run_stage(stage, catalogue))
            return problem;
    }
    if (provenance)
        *provenance = loader.provenance();
    return std::nullopt;
}

}  // namespace globequiz
