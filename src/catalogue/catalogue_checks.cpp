#include "catalogue/catalogue_checks.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "catalogue/alliances.h"
#include "catalogue/coordinates.h"

namespace globequiz::loading {

namespace {

std::string line_text(int row) {
    return std::to_string(tsv::Table::line_of(row));
}

// --- Currencies ---------------------------------------------------------------------

constexpr int kCurrencyCountry = 0;
constexpr int kCurrency = 1;

// --- Cities ---------------------------------------------------------------------------

constexpr int kCity = 0;
constexpr int kCityCountry = 1;
constexpr int kLongitude = 3;
constexpr int kCityMark = 4;

// Whether three (country, city) pairs can be chosen with three different countries and
// three different cities: a matching of size three between countries and cities.
class PairMatcher {
  public:
    PairMatcher(int countries, int cities)
        : edges_(static_cast<std::size_t>(countries)),
          city_match_(static_cast<std::size_t>(cities), -1),
          seen_(static_cast<std::size_t>(cities), 0) {}

    void add(int country, int city) { edges_[static_cast<std::size_t>(country)].push_back(city); }

    bool has_three() {
        int matched = 0;
        for (int country = 0; country < static_cast<int>(edges_.size()) && matched < 3; ++country) {
            if (edges_[static_cast<std::size_t>(country)].empty())
                continue;
            std::fill(seen_.begin(), seen_.end(), 0);
            if (augment(country))
                ++matched;
        }
        return matched >= 3;
    }

  private:
    bool augment(int country) {
        for (int city : edges_[static_cast<std::size_t>(country)]) {
            auto& seen = seen_[static_cast<std::size_t>(city)];
            if (seen)
                continue;
            seen = 1;
            int& holder = city_match_[static_cast<std::size_t>(city)];
            if (holder < 0 || augment(holder)) {
                holder = country;
                return true;
            }
        }
        return false;
    }

    std::vector<std::vector<int>> edges_;
    std::vector<int> city_match_;
    std::vector<char> seen_;
};

// Dense numbers for the texts of a column.
class Interner {
  public:
    int id(std::string_view text) {
        const auto [it, inserted] = ids_.emplace(text, static_cast<int>(ids_.size()));
        return it->second;
    }
    int size() const { return static_cast<int>(ids_.size()); }

  private:
    std::unordered_map<std::string_view, int> ids_;
};

// --- Nations --------------------------------------------------------------------------

constexpr int kNationName = 0;
constexpr int kContinent = 1;
constexpr int kFirstBorder = 2;
constexpr int kLastBorder = 8;
constexpr std::string_view kNoContinent = "X";
constexpr std::string_view kNoNeighbour = "N";
constexpr int kNationsPerContinent = 3;

std::string border_name(int cell) {
    return "border" + std::to_string(cell - kFirstBorder + 1);
}

// --- Alliances ------------------------------------------------------------------------

// Distractor fill needs three different wrong answers of the other value.
constexpr int kWrongAnswers = 3;

// --- Country names --------------------------------------------------------------------

// Base letters of U+00C0..U+00FF and U+0100..U+017F, for comparing names without accents.
constexpr std::string_view kLatin1Base =
    "aaaaaaaceeeeiiiidnooooo*ouuuuytsaaaaaaaceeeeiiiidnooooo/ouuuuyty";
constexpr std::string_view kLatinExtendedABase =
    "aaaaaaccccccccdd"
    "ddeeeeeeeeeegggg"
    "gggghhhhiiiiiiii"
    "iiiijjkkklllllll"
    "lllnnnnnnnnnoooo"
    "oooorrrrrrssssss"
    "ssttttttuuuuuuuu"
    "uuuuwwyyyzzzzzzs";
static_assert(kLatin1Base.size() == 64);
static_assert(kLatinExtendedABase.size() == 128);

// Other names players meet for one country, in comparison-key form; the first of each
// group is the group's key.
constexpr std::string_view kAlternativeNames[][7] = {
    {"czech republic", "czechia"},
    {"turkey", "turkiye"},
    {"myanmar", "burma"},
    {"eswatini", "swaziland"},
    {"north macedonia", "macedonia", "republic of north macedonia"},
    {"cape verde", "cabo verde"},
    {"east timor", "timor leste"},
    {"ivory coast", "cote d'ivoire"},
    {"united states", "united states of america", "usa", "us"},
    {"united kingdom", "uk", "great britain", "britain",
     "united kingdom of great britain and northern ireland"},
    {"netherlands", "holland", "kingdom of the netherlands"},
    {"democratic republic of the congo", "dr congo", "drc", "congo kinshasa",
     "democratic republic of congo", "congo democratic republic of the", "zaire"},
    {"republic of the congo", "congo", "congo brazzaville", "republic of congo", "congo republic"},
    {"south korea", "republic of korea", "korea republic of", "korea republic"},
    {"north korea", "democratic people's republic of korea", "dprk", "korea dpr"},
    {"russia", "russian federation"},
    {"iran", "islamic republic of iran", "iran islamic republic of", "persia"},
    {"syria", "syrian arab republic"},
    {"laos", "lao pdr", "lao people's democratic republic", "lao"},
    {"vietnam", "viet nam"},
    {"brunei", "brunei darussalam"},
    {"moldova", "republic of moldova"},
    {"tanzania", "united republic of tanzania"},
    {"bolivia", "plurinational state of bolivia"},
    {"venezuela", "bolivarian republic of venezuela"},
    {"vatican city", "holy see", "vatican", "vatican city state"},
    {"micronesia", "federated states of micronesia"},
    {"palestine", "state of palestine", "palestinian territories"},
    {"china", "people's republic of china", "prc"},
    {"kyrgyzstan", "kyrgyz republic"},
    {"slovakia", "slovak republic"},
    {"united arab emirates", "uae"},
    {"bosnia and herzegovina", "bosnia", "bosnia herzegovina"},
    {"ireland", "republic of ireland", "eire"},
    {"sri lanka", "ceylon"},
    {"thailand", "siam"},
    {"germany", "federal republic of germany"},
    {"saint kitts and nevis", "saint christopher and nevis"},
    {"taiwan", "chinese taipei", "republic of china"},
};

std::string fold(std::string_view name) {
    std::string folded;
    folded.reserve(name.size());
    for (std::size_t at = 0; at < name.size();) {
        const char c = name[at];
        if (static_cast<unsigned char>(c) < 0x80) {
            ++at;
            if (c >= 'A' && c <= 'Z') {
                folded += static_cast<char>(c - 'A' + 'a');
            } else if (c == '-' || c == ',' || c == '(' || c == ')') {
                folded += ' ';
            } else if (c == '&') {
                folded += " and ";
            } else if (c != '.') {
                folded += c;
            }
            continue;
        }
        std::size_t length = 1;
        const std::optional<char32_t> cp = tsv::utf8_code_point(name, at, length);
        if (!cp) {
            folded += c;
            ++at;
            continue;
        }
        if (*cp >= 0xC0 && *cp <= 0xFF) {
            folded += kLatin1Base[*cp - 0xC0];
        } else if (*cp >= 0x100 && *cp <= 0x17F) {
            folded += kLatinExtendedABase[*cp - 0x100];
        } else if (*cp == 0x2018 || *cp == 0x2019 || *cp == 0x02BC) {
            folded += '\'';
        } else if (*cp == 0xA0 || (*cp >= 0x2010 && *cp <= 0x2014)) {
            folded += ' ';
        } else {
            folded += name.substr(at, length);
        }
        at += length;
    }
    // Words, with a leading "the" dropped and "st" read as "saint".
    std::string key;
    std::size_t start = 0;
    bool first = true;
    while (start < folded.size()) {
        const std::size_t space = folded.find(' ', start);
        const std::size_t end = space == std::string::npos ? folded.size() : space;
        std::string_view word = std::string_view(folded).substr(start, end - start);
        start = end + 1;
        if (word.empty())
            continue;
        if (first && word == "the") {
            first = false;
            continue;
        }
        first = false;
        if (word == "st")
            word = "saint";
        if (!key.empty())
            key += ' ';
        key += word;
    }
    return key;
}

}  // namespace

Check currency_rows(const TableFile& f) {
    const int rows = f.rows();
    // The one country that fills two rows.
    int pair_row = 0;
    std::unordered_map<std::string_view, int> first_row;
    for (int row = 1; row <= rows; ++row) {
        const std::string_view country = f.cell(row, kCurrencyCountry);
        const auto [it, inserted] = first_row.emplace(country, row);
        if (inserted)
            continue;
        const int earlier = it->second;
        if (pair_row != 0 && f.cell(pair_row, kCurrencyCountry) == country) {
            return f.at(row, quote("currencycountry", country) + " fills a third row (lines " +
                                 line_text(pair_row - 1) + " and " + line_text(pair_row) +
                                 "); a country may fill two rows at most");
        }
        if (earlier != row - 1) {
            return f.at(row, quote("currencycountry", country) + " repeats line " +
                                 line_text(earlier) +
                                 "; a country that fills two rows must fill two neighbouring ones");
        }
        if (pair_row != 0) {
            return f.at(row, quote("currencycountry", country) +
                                 " is a second country that fills two rows (the first is \"" +
                                 std::string(f.cell(pair_row, kCurrencyCountry)) + "\", lines " +
                                 line_text(pair_row - 1) + " and " + line_text(pair_row) +
                                 "); only one may");
        }
        if (f.cell(row, kCurrency) == f.cell(earlier, kCurrency)) {
            return f.at(row, quote("currency", f.cell(row, kCurrency)) + " repeats line " +
                                 line_text(earlier) + " for \"" + std::string(country) +
                                 "\"; its two rows need two different currencies");
        }
        pair_row = row;
    }
    if (pair_row == 0) {
        return f.whole("no country fills two neighbouring rows; the table has exactly one");
    }
    // Country questions reject every country that uses the asked currency.
    for (int row = 1; row <= rows; ++row) {
        const std::string_view currency = f.cell(row, kCurrency);
        const std::string_view country = f.cell(row, kCurrencyCountry);
        std::vector<std::string_view> others;
        for (int c = 1; c <= rows && static_cast<int>(others.size()) < kWrongAnswers; ++c) {
            const std::string_view other = f.cell(c, kCurrencyCountry);
            if (f.cell(c, kCurrency) == currency || other == country)
                continue;
            if (std::find(others.begin(), others.end(), other) == others.end()) {
                others.push_back(other);
            }
        }
        if (static_cast<int>(others.size()) < kWrongAnswers) {
            return f.at(row, quote("currency", currency) + ": only " +
                                 std::to_string(others.size()) +
                                 " other countries use another currency; the question on this "
                                 "currency needs 3 as wrong answers");
        }
    }
    return std::nullopt;
}

Check marked_city_answers(const TableFile& f) {
    const int rows = f.rows();
    Interner countries;
    Interner cities;
    struct Marked {
        int row;
        int country;
        int city;
        int longitude_degrees;
    };
    std::vector<Marked> marked;
    for (int row = 1; row <= rows; ++row) {
        if (f.cell(row, kCityMark).empty())
            continue;
        // Coordinates are checked before this runs, so the reading succeeds.
        const auto longitude = read_longitude(f.cell(row, kLongitude));
        marked.push_back({row, countries.id(f.cell(row, kCityCountry)),
                          cities.id(f.cell(row, kCity)), longitude ? longitude->degrees : 0});
    }
    const auto far_and_apart = [](const Marked& m, const Marked& other) {
        return other.country != m.country && other.city != m.city &&
               far_apart_in_longitude(other.longitude_degrees, m.longitude_degrees);
    };
    for (const Marked& m : marked) {
        const std::string_view city = f.cell(m.row, kCity);
        const std::string_view country = f.cell(m.row, kCityCountry);
        // The coordinate questions: marked cities in three other countries, under three
        // other names, far enough away in longitude to be told apart on the map. That also
        // leaves "Which of these cities is in K?" three cities of other countries. A greedy
        // pick nearly always finds three at once; only when it fails is the exact search run.
        std::array<const Marked*, kWrongAnswers> picked{};
        int count = 0;
        for (const Marked& other : marked) {
            if (!far_and_apart(m, other))
                continue;
            bool clash = false;
            for (int k = 0; k < count; ++k) {
                clash = clash || picked[static_cast<std::size_t>(k)]->country == other.country ||
                        picked[static_cast<std::size_t>(k)]->city == other.city;
            }
            if (clash)
                continue;
            picked[static_cast<std::size_t>(count++)] = &other;
            if (count == kWrongAnswers)
                break;
        }
        if (count == kWrongAnswers)
            continue;
        PairMatcher matcher(countries.size(), cities.size());
        for (const Marked& other : marked) {
            if (far_and_apart(m, other))
                matcher.add(other.country, other.city);
        }
        if (!matcher.has_three()) {
            return f.at(m.row,
                        "the marked city \"" + std::string(city) + "\" (" + std::string(country) +
                            ") leaves the coordinate questions fewer than three wrong answers: "
                            "they need marked cities in three other countries, under three other "
                            "names, whose longitudes' measures (degrees x 0.83, cut) differ by " +
                            std::to_string(kLongitudeMargin) + " or more");
        }
    }
    return std::nullopt;
}

Check nation_rows(const TableFile& f, const Column& continent_names) {
    const int rows = f.rows();
    std::unordered_map<std::string_view, int> first_row;
    std::unordered_map<std::string_view, int> per_continent;
    for (std::size_t k = 1; k < continent_names.size(); ++k)
        per_continent[continent_names[k]] = 0;
    for (int row = 1; row <= rows; ++row) {
        const std::string_view name = f.cell(row, kNationName);
        if (const auto [it, inserted] = first_row.emplace(name, row); !inserted) {
            return f.at(row, quote("nation", name) + " repeats line " + line_text(it->second) +
                                 "; each row needs its own");
        }
        const std::string_view continent = f.cell(row, kContinent);
        if (continent != kNoContinent) {
            auto it = per_continent.find(continent);
            if (it == per_continent.end()) {
                std::string list;
                for (std::size_t k = 1; k < continent_names.size(); ++k) {
                    list += "\"" + continent_names[k] + "\", ";
                }
                return f.at(row,
                            quote("continent", continent) + " must be one of " + list + "or \"X\"");
            }
            ++it->second;
        }
        if (f.cell(row, kFirstBorder) == kNoNeighbour) {
            return f.at(row, "border1 is \"N\": every nation needs at least one neighbour");
        }
        bool filler_seen = false;
        for (int cell = kFirstBorder; cell <= kLastBorder; ++cell) {
            const std::string_view border = f.cell(row, cell);
            if (border == kNoNeighbour) {
                filler_seen = true;
                continue;
            }
            if (filler_seen) {
                return f.at(row, quote(border_name(cell), border) +
                                     " follows an \"N\" filler; the neighbours come first");
            }
            if (border == name) {
                return f.at(row, quote(border_name(cell), border) + " is the nation itself");
            }
            for (int before = kFirstBorder; before < cell; ++before) {
                if (f.cell(row, before) == border) {
                    return f.at(
                        row, quote(border_name(cell), border) + " repeats " + border_name(before));
                }
            }
        }
    }
    for (std::size_t k = 1; k < continent_names.size(); ++k) {
        const int count = per_continent[continent_names[k]];
        if (count < kNationsPerContinent) {
            return f.whole(continent_names[k] + " has " + std::to_string(count) +
                           " nations; the continent questions need at least 3 on each continent");
        }
    }
    return std::nullopt;
}

Check numeric_bounds(const TableFile& f) {
    constexpr int kAnswer = 1;
    constexpr int kLow = 2;
    constexpr int kHigh = 3;
    const int rows = f.rows();
    std::vector<int> numbers(static_cast<std::size_t>(rows) + 1, 0);
    for (int row = 1; row <= rows; ++row) {
        numbers[static_cast<std::size_t>(row)] = leading_number(f.cell(row, kAnswer)).value_or(0);
    }
    for (int row = 1; row <= rows; ++row) {
        const int low = leading_number(f.cell(row, kLow)).value_or(0);
        const int high = leading_number(f.cell(row, kHigh)).value_or(0);
        const std::string_view own = f.cell(row, kAnswer);
        const int own_number = numbers[static_cast<std::size_t>(row)];
        std::vector<std::string_view> within;
        for (int c = 1; c <= rows && static_cast<int>(within.size()) < kWrongAnswers; ++c) {
            const std::string_view other = f.cell(c, kAnswer);
            const int n = numbers[static_cast<std::size_t>(c)];
            // Another text of the row's own number would be right as well: it never counts.
            if (other == own || n == own_number || n < low || n > high)
                continue;
            if (std::find(within.begin(), within.end(), other) == within.end()) {
                within.push_back(other);
            }
        }
        if (static_cast<int>(within.size()) < kWrongAnswers) {
            return f.at(row, "only " + std::to_string(within.size()) +
                                 " other answers lie within the bounds " + std::to_string(low) +
                                 " to " + std::to_string(high) +
                                 "; a numeric question needs 3 different ones");
        }
    }
    return std::nullopt;
}

Check alliance_columns(const TableFile& f) {
    const int rows = f.rows();
    for (std::size_t k = 0; k < kAlliances.size(); ++k) {
        const AllianceColumn& a = kAlliances[k];
        int members = 0;
        for (int row = 1; row <= rows; ++row) {
            members += f.cell(row, static_cast<int>(k) + 1) == "Y" ? 1 : 0;
        }
        const int non_members = rows - members;
        const int members_needed = std::max(a.member_limit + 1, kWrongAnswers);
        const int non_members_needed = std::max(a.non_member_limit + 1, kWrongAnswers);
        if (members < members_needed) {
            return f.whole(std::string(a.column) + " has " + std::to_string(members) +
                           " members; its questions need at least " +
                           std::to_string(members_needed));
        }
        if (non_members < non_members_needed) {
            return f.whole(std::string(a.column) + " has " + std::to_string(non_members) +
                           " non-members; its questions need at least " +
                           std::to_string(non_members_needed));
        }
    }
    for (int row = 1; row <= rows; ++row) {
        bool member = false;
        for (std::size_t k = 0; k < kAlliances.size(); ++k) {
            member = member || f.cell(row, static_cast<int>(k) + 1) == "Y";
        }
        if (!member) {
            return f.at(row, quote("allyname", f.cell(row, 0)) +
                                 " is a member of no alliance; every row must belong to one");
        }
    }
    return std::nullopt;
}

std::string country_key(std::string_view name) {
    std::string key = fold(name);
    for (const auto& group : kAlternativeNames) {
        for (std::string_view alternative : group) {
            if (!alternative.empty() && key == alternative)
                return std::string(group[0]);
        }
    }
    return key;
}

void for_each_country_name(
    const Catalogue& c,
    const std::function<bool(std::string_view file, int row, std::string_view name)>& visit) {
    bool going = true;
    // One country-valued cell; "/" joins the names of several countries.
    const auto cell_names = [&](std::string_view file, int row, std::string_view cell) {
        std::size_t start = 0;
        while (going && start <= cell.size()) {
            const std::size_t slash = std::min(cell.find('/', start), cell.size());
            const std::string_view text = cell.substr(start, slash - start);
            start = slash + 1;
            if (!text.empty())
                going = visit(file, row, text);
        }
    };
    const auto column = [&](std::string_view file, const Column& values) {
        for (std::size_t row = 1; row < values.size() && going; ++row)
            cell_names(file, static_cast<int>(row), values[row]);
    };
    column("flags.tsv", c.flagname);
    column("shapes.tsv", c.shapename);
    column("landmarks.tsv", c.landmarkcountry);
    column("people.tsv", c.personcountry);
    column("capitals.tsv", c.capitalscountry);
    column("currencies.tsv", c.currencycountry);
    column("cities.tsv", c.coordcountries);
    column("olympics.tsv", c.olympiccountryname);
    column("alliances.tsv", c.allyname);
    for (std::size_t row = 1; row < c.nation.size() && going; ++row) {
        for (int cell = kNationName; cell <= kLastBorder; ++cell) {
            if (cell == kContinent || c.nation[row][cell] == kNoNeighbour)
                continue;
            cell_names("nations.tsv", static_cast<int>(row), c.nation[row][cell]);
        }
    }
    for (std::size_t row = 1; row < c.worldcup.size() && going; ++row) {
        for (int cell : {1, 2, 5})
            cell_names("worldcup.tsv", static_cast<int>(row), c.worldcup[row][cell]);
    }
    for (std::size_t row = 1; row < c.random.size() && going; ++row)
        cell_names("random.tsv", static_cast<int>(row), c.random[row][2]);
}

Check country_forms(const Catalogue& c,
                    const std::function<std::string(std::string_view file)>& shown) {
    struct Seen {
        std::string_view text;
        std::string_view file;
        int row;
    };
    std::unordered_map<std::string_view, std::string> key_of;  // each text folded once
    std::unordered_map<std::string, Seen> first;
    std::optional<LoadError> problem;
    for_each_country_name(c, [&](std::string_view file, int row, std::string_view text) {
        auto known = key_of.find(text);
        if (known == key_of.end())
            known = key_of.emplace(text, country_key(text)).first;
        const auto [it, inserted] = first.emplace(known->second, Seen{text, file, row});
        if (inserted || it->second.text == text)
            return true;
        problem = LoadError{shown(file), tsv::Table::line_of(row),
                            "country \"" + std::string(text) + "\" is written \"" +
                                std::string(it->second.text) + "\" in " + shown(it->second.file) +
                                ":" + line_text(it->second.row) +
                                "; every table must use one form per country"};
        return false;
    });
    return problem;
}

}  // namespace globequiz::loading
