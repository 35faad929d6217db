// Every question type and kind, over many seeded questions from the shipped content: the
// text is one of the kind's wordings with the asked row's values joined in, the correct slot
// holds that row's answer, and the four answers are different and pass the kind's tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/coordinates.h"
#include "names/piece_names.h"
#include "questions/answer_forms.h"
#include "questions/coordinate_questions.h"
#include "questions/names_in_text.h"
#include "questions/wording_support.h"
#include "support/loaded_game.h"

namespace globequiz {
namespace {

using testing::kWordingCount;
using testing::kWordings;
using testing::Values;

std::string roman(int n) {
    const std::pair<int, const char*> digits[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    std::string out;
    for (const auto& [value, letters] : digits) {
        while (n >= value) {
            out += letters;
            n -= value;
        }
    }
    return out;
}

bool in_column(const Column& column, const std::string& text) {
    return std::find(column.begin() + 1, column.end(), text) != column.end();
}

int leading(const std::string& text) {
    return std::atoi(text.c_str());
}

// What a question of the type asked must look like; returns a description of the first
// fault found, or the empty text.
class Checker {
  public:
    explicit Checker(testing::LoadedGame& game)
        : q_(game.part<QuestionState>()), t_(game.catalogue()), v_(game.view()) {}

    std::string check(int type) {
        a_ = q_.randomA;
        kind_ = kind_of(type);
        correct_ = q_.answers[q_.answer];
        wrong_.clear();
        for (int slot = 1; slot <= 4; ++slot) {
            if (slot != q_.answer)
                wrong_.push_back(q_.answers[slot]);
        }
        std::set<std::string> distinct(q_.answers.begin() + 1, q_.answers.begin() + 5);
        if (distinct.size() != 4 || distinct.count(""))
            return "the four answers are not four texts";
        Values values = testing::values_for(t_, type, kind_, a_);
        std::string fault = check_kind(type);
        if (!fault.empty())
            return fault;
        const int wording = testing::matching_wording(type, kind_, values, q_.questiontext);
        if (wording < 0) {
            return "not a wording of type " + std::to_string(type) + " kind " +
                   std::to_string(kind_) + ": " + q_.questiontext;
        }
        ++seen_[{type, kind_}];
        wordings_seen_.insert(wording);
        return "";
    }

    std::map<std::pair<int, int>, int> seen_;
    std::set<int> wordings_seen_;

  private:
    int kind_of(int type) const {
        switch (type) {
            case 3:
            case 4:
            case 5:
            case 6:
            case 9:
            case 11:
            case 12:
            case 13:
            case 14:
            case 15:
                return q_.randomD;
            default:
                return 1;
        }
    }

    std::string expect(bool condition, const std::string& what) { return condition ? "" : what; }

    // Whether the correct answer shows the row's answer: whole, or by one of the places it
    // names where it names two.
    bool shows(const std::string& answer, bool and_joins = false) const {
        if (correct_ == answer)
            return true;
        const auto places = questions::places_of(answer, and_joins);
        return places.size() > 1 && correct_ == places.front();
    }

    std::string all_wrong(const std::function<bool(const std::string&)>& ok,
                          const std::string& what) {
        for (const auto& w : wrong_) {
            if (!ok(w))
                return what + ": \"" + w + "\" (" + q_.questiontext + ")";
        }
        return "";
    }

    std::string check_kind(int type) {
        switch (type) {
            case 1:
            case 2:
                if (v_.picture(piece::FlagsloadMov) != a_)
                    return "the flag shown is not the row asked";
                return expect(correct_ == t_.flagname[a_], "wrong flag answer") +
                       all_wrong([&](auto& w) { return in_column(t_.flagname, w); },
                                 "not a flag name");
            case 8:
                if (v_.picture(piece::Shapes) != a_)
                    return "the outline shown is not the row asked";
                return expect(correct_ == t_.shapename[a_], "wrong shape answer");
            case 3: {
                if (v_.picture(piece::LandmarksloadMov) != a_)
                    return "the photograph is not the row asked";
                if (t_.landmarknamed[a_] == "named" &&
                    q_.questiontext.find(t_.landmarkname[a_]) != std::string::npos) {
                    return "a \"named\" landmark is named: " + q_.questiontext;
                }
                const Column& col = kind_ == 1   ? t_.landmarkcity
                                    : kind_ == 2 ? t_.landmarkname
                                                 : t_.landmarkcountry;
                return expect(shows(col[a_]), "wrong landmark answer") +
                       all_wrong([&](auto& w) { return in_column(col, w); },
                                 "not from the landmark column");
            }
            case 4: {
                const Column& col = kind_ == 1   ? t_.personborn
                                    : kind_ == 2 ? t_.personcity
                                                 : t_.personcountry;
                return expect(correct_ == col[a_], "wrong person answer") +
                       all_wrong([&](auto& w) { return in_column(col, w); },
                                 "not from the person column");
            }
            case 5:
                return check_capital();
            case 6:
                return check_currency();
            case 7:
                return check_coordinates();
            case 9:
                return check_continent();
            case 10:
                return check_border();
            case 11:
                return check_sports();
            case 12: {
                const Column& col = kind_ == 1 ? t_.studydescription : t_.studyname;
                return expect(correct_ == col[a_], "wrong study answer") +
                       all_wrong([&](auto& w) { return in_column(col, w); },
                                 "not from the study column");
            }
            case 13:
            case 14:
                return check_alliance(type);
            case 15:
                return check_general();
        }
        return "unknown type";
    }

    std::string check_capital() {
        switch (kind_) {
            case 1:
                return expect(correct_ == t_.capitalscountry[a_], "wrong capital's country") +
                       all_wrong([&](auto& w) { return in_column(t_.capitalscountry, w); },
                                 "not a capitals country");
            case 2:
                return expect(correct_ == t_.capitalsname[a_], "wrong capital");
            case 3:
                return expect(t_.coordcitiesx[a_] == "x", "an unmarked city asked") +
                       expect(correct_ == t_.coordcountries[a_], "wrong city's country") +
                       all_wrong([&](auto& w) { return in_column(t_.coordcountries, w); },
                                 "not a city country");
            default: {
                const std::string& k = t_.coordcountries[a_];
                return expect(correct_ == t_.coordcities[a_], "wrong city") +
                       all_wrong(
                           [&](auto& w) {
                               for (int r = 1; r <= t_.coordtotal; ++r) {
                                   if (t_.coordcities[r] == w && t_.coordcountries[r] != k)
                                       return true;
                               }
                               return false;
                           },
                           "a wrong city of the asked country");
            }
        }
    }

    std::string check_currency() {
        if (kind_ == 1) {
            return expect(correct_ == t_.currency[a_], "wrong currency");
        }
        const std::string& m = t_.currency[a_];
        return expect(correct_ == t_.currencycountry[a_], "wrong currency country") +
               all_wrong(
                   [&](auto& w) {
                       for (int r = 1; r <= t_.currencytotal; ++r) {
                           if (t_.currencycountry[r] == w && t_.currency[r] != m)
                               return true;
                       }
                       return false;
                   },
                   "a wrong country that uses the asked currency");
    }

    std::string check_coordinates() {
        const auto spot = questions::map_position(t_.coordlatitudes[a_], t_.coordlongitudes[a_]);
        if (v_.get(piece::mapdotx).x != spot.x || v_.get(piece::mapdotx).y != spot.y ||
            v_.get(piece::latitudelinex).y != spot.y || v_.get(piece::longitudeliney).x != spot.x) {
            return "the map markers are not at the asked city";
        }
        std::set<std::string> countries;
        for (int slot = 1; slot <= 4; ++slot)
            countries.insert(q_.answersx[slot]);
        if (countries.size() != 4)
            return "two cities in one country";
        return expect(correct_ == t_.coordcities[a_], "wrong coordinate city") +
               all_wrong(
                   [&](auto& w) {
                       for (int r = 1; r <= t_.coordtotal; ++r) {
                           if (t_.coordcities[r] == w && t_.coordcitiesx[r] == "x" &&
                               far_apart_in_longitude(
                                   questions::longitude_degrees(t_.coordlongitudes[r]),
                                   spot.longitude_degrees)) {
                               return true;
                           }
                       }
                       return false;
                   },
                   "a wrong city that is unmarked or too close in longitude");
    }

    std::string continent_of(const std::string& name) const {
        for (int r = 1; r <= t_.nationtotal; ++r) {
            if (t_.nation[r][0] == name)
                return t_.nation[r][1];
        }
        return "?";
    }

    std::string check_continent() {
        const auto& row = t_.nation[a_];
        if (row[1] == "X")
            return "an \"X\" nation asked about";
        const std::string& c = row[1];
        switch (kind_) {
            case 1:
                return expect(correct_ == c, "wrong continent") +
                       all_wrong([&](auto& w) { return in_column(t_.nationcont, w) && w != "X"; },
                                 "not a continent");
            case 2:
                return expect(continent_of(correct_) != c && continent_of(correct_) != "X",
                              "odd one out is not odd") +
                       all_wrong([&](auto& w) { return continent_of(w) == c; },
                                 "a wrong nation not on the continent");
            default:
                return expect(correct_ == row[0], "wrong nation") +
                       all_wrong(
                           [&](auto& w) { return continent_of(w) != c && continent_of(w) != "X"; },
                           "a wrong nation on the continent");
        }
    }

    std::string check_border() {
        const auto& row = t_.nation[a_];
        const auto neighbour = [&](const std::string& w) {
            return std::find(row.begin() + 2, row.end(), w) != row.end();
        };
        return expect(neighbour(correct_) && correct_ != "N", "the answer is no neighbour") +
               all_wrong(
                   [&](auto& w) { return !neighbour(w) && w != row[0] && continent_of(w) != "?"; },
                   "a wrong answer that is a listed neighbour or no nation");
    }

    std::string check_sports() {
        if (kind_ <= 2) {
            if (a_ < 13 || (a_ >= 27 && a_ <= 32))
                return "an Olympic row that is never asked";
            const bool winter = a_ > 26;
            if (v_.visible(piece::Olympics_snowx) != winter || !v_.visible(piece::Olympics))
                return "wrong Olympic picture";
            if (v_.text(piece::Olympics_olympicdate) != t_.olympicdate[a_])
                return "wrong Olympic year shown";
            const Column& col = kind_ == 1 ? t_.olympiccityname : t_.olympiccountryname;
            return expect(shows(col[a_], true), "wrong Olympic answer") +
                   all_wrong([&](auto& w) { return in_column(col, w); }, "not an Olympic host");
        }
        if (v_.visible(piece::Olympics))
            return "the Olympic picture is shown for a World Cup question";
        const auto& row = t_.worldcup[a_];
        const int cell = kind_ == 3 ? 2 : kind_ == 5 ? 1 : 0;
        if (kind_ == 7) {
            std::set<std::string> years;
            for (int slot = 1; slot <= 4; ++slot)
                years.insert(q_.answers[slot].substr(0, 4));
            return expect(
                       correct_ == row[0] + " in " +
                                       questions::in_sentence(row[1], questions::NameKind::country),
                       "wrong tournament") +
                   expect(years.size() == 4, "two answers of the same year");
        }
        return expect(shows(row[cell]), "wrong World Cup answer");
    }

    std::string check_alliance(int type) {
        static const Column Catalogue::*columns[] = {
            &Catalogue::allyopec, &Catalogue::allynato,  &Catalogue::allyperun, &Catalogue::allyeu,
            &Catalogue::allyarab, &Catalogue::allyasean, &Catalogue::allygoe};
        if (v_.picture(piece::emblemsx) != 1 + kind_)
            return "the emblem is not the alliance asked";
        const Column& members = t_.*columns[kind_ - 1];
        const std::string wanted = type == 13 ? "Y" : "N";
        const auto value_of = [&](const std::string& name) {
            for (int r = 1; r <= t_.allytotal; ++r) {
                if (t_.allyname[r] == name)
                    return members[r];
            }
            return std::string("?");
        };
        return expect(value_of(correct_) == wanted, "the answer has the wrong membership") +
               all_wrong([&](auto& w) { return value_of(w) != wanted && value_of(w) != "?"; },
                         "a wrong answer with the wanted membership");
    }

    std::string check_general() {
        switch (kind_) {
            case 1: {
                const auto& row = t_.randommany[a_];
                return expect(correct_ == row[1], "wrong number") +
                       all_wrong(
                           [&](auto& w) {
                               return leading(w) >= leading(row[2]) &&
                                      leading(w) <= leading(row[3]);
                           },
                           "a wrong number out of bounds");
            }
            case 2:
                return expect(a_ != 3 && correct_ == t_.planets[a_][1], "wrong planet") +
                       all_wrong([&](auto& w) { return w != "x"; }, "the Earth's row offered");
            case 3: {
                const auto& row = t_.random[a_];
                return expect(correct_ == row[2], "wrong home") +
                       all_wrong([&](auto& w) { return continent_of(w) != "?"; },
                                 "a wrong home that is no nation");
            }
            case 4: {
                const auto& row = t_.randomgen[a_];
                std::multiset<std::string> expected{row[2], row[3], row[4]};
                std::multiset<std::string> got(wrong_.begin(), wrong_.end());
                return expect(correct_ == row[1] && expected == got, "not the row's own answers");
            }
            case 5: {
                if (a_ < 182 || a_ > 4999)
                    return "a number out of range";
                return expect(correct_ == roman(a_), "wrong numeral for " + std::to_string(a_));
            }
            default:
                return expect(correct_ == t_.randomwhat[a_][1], "wrong definition");
        }
    }

    const QuestionState& q_;
    const Catalogue& t_;
    const View& v_;
    int a_ = 0;
    int kind_ = 0;
    std::string correct_;
    std::vector<std::string> wrong_;
};

TEST(Generators, EveryTypeAndKindBuildsFairQuestionsFromTheShippedContent) {
    std::set<int> wordings_seen;
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        testing::LoadedGame game(seed);
        ASSERT_EQ(game.startup_error(), "");
        Checker checker(game);
        for (int round = 0; round < 400; ++round) {
            for (int type = 1; type <= 15; ++type) {
                game.ask(type);
                ASSERT_FALSE(game.engine().sequence().playing()) << "type " << type;
                ASSERT_EQ(game.engine().shown(), 46 + type);
                const std::string fault = checker.check(type);
                ASSERT_EQ(fault, "") << "type " << type << ", seed " << seed << ", round " << round;
            }
        }
        // Every kind came up.
        for (const auto& [type, kinds] : std::map<int, int>{{3, 3},
                                                            {4, 3},
                                                            {5, 4},
                                                            {6, 2},
                                                            {9, 3},
                                                            {11, 7},
                                                            {12, 2},
                                                            {13, 7},
                                                            {14, 7},
                                                            {15, 6}}) {
            for (int kind = 1; kind <= kinds; ++kind) {
                EXPECT_GT(checker.seen_[std::make_pair(type, kind)], 0) << type << "/" << kind;
            }
        }
        wordings_seen.insert(checker.wordings_seen_.begin(), checker.wordings_seen_.end());
    }
    // Every wording came up, over the three seeds (a rare row's wording may miss one seed).
    for (int i = 0; i < kWordingCount; ++i)
        EXPECT_TRUE(wordings_seen.count(i)) << "never shown: " << kWordings[i].text;
}

}  // namespace
}  // namespace globequiz
