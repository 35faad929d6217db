// Expert questions: wrong answers near the right one, so three of them cannot be ruled out
// at a glance; off, they are drawn from the whole column as before.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/leading_number.h"
#include "names/piece_names.h"
#include "play/subject_groups.h"
#include "questions/question_state.h"
#include "shell/core.h"
#include "shell/positions.h"
#include "support/loaded_game.h"

namespace globequiz {
namespace {

// The region of a country by the region table; "" where it places none.
std::string continent(const Catalogue& s, const std::string& name) {
    const std::string country = name.substr(0, name.find('/'));
    for (int r = 1; r <= s.regiontotal; ++r) {
        if (s.regioncountry[r] == country)
            return s.region[r] == "X" ? "" : s.region[r];
    }
    return "";
}

int year(const std::string& text) {
    const int number = leading_number(text).value_or(0);
    return text.ends_with(" BC") ? -number : number;
}

struct Nearness {
    const char* what;
    int type;
    int kind;  // 0: every kind
    // Whether a wrong answer is near the right one.
    std::function<bool(const Catalogue&, const std::string& wrong, const std::string& right)> near;
    double expert_least;  // share of wrong answers near, with expert questions, at least
};

bool on_one_continent(const Catalogue& s, const std::string& a, const std::string& b) {
    return !continent(s, a).empty() && continent(s, a) == continent(s, b);
}

// The share of wrong answers near the right one, over seeded questions of the type and kind.
double near_share(const Nearness& n, bool expert) {
    testing::LoadedGame game(41);
    EXPECT_EQ(game.startup_error(), "");
    QuestionState& question = game.part<QuestionState>();
    question.expertquestions = expert;
    int wrong = 0;
    int near = 0;
    for (int round = 0; wrong < 900 && round < 20'000; ++round) {
        game.ask(n.type);
        const int kind = n.type == 10 ? 0 : question.randomD;
        if (n.kind != 0 && kind != n.kind)
            continue;
        const std::string& right = question.answers[question.answer];
        for (int slot = 1; slot <= 4; ++slot) {
            if (slot == question.answer)
                continue;
            ++wrong;
            near += n.near(game.catalogue(), question.answers[slot], right) ? 1 : 0;
        }
    }
    EXPECT_GE(wrong, 900) << n.what;
    return static_cast<double>(near) / wrong;
}

TEST(ExpertQuestions, WrongAnswersLieNearTheRightOneAndOffTheyAreDrawnFromAll) {
    const auto continent_of_answer = [](const Catalogue& s, const std::string& w,
                                        const std::string& r) { return on_one_continent(s, w, r); };
    const auto capital_country = [](const Catalogue& s, const std::string& w, const std::string& r) {
        std::string wc, rc;
        for (int k = 1; k <= s.capitalstotal; ++k) {
            if (s.capitalsname[k] == w)
                wc = s.capitalscountry[k];
            if (s.capitalsname[k] == r)
                rc = s.capitalscountry[k];
        }
        return on_one_continent(s, wc, rc);
    };
    const auto currency_region = [](const Catalogue& s, const std::string& w, const std::string& r) {
        // Some country using the wrong currency lies on a continent of one using the right.
        for (int a = 1; a <= s.currencytotal; ++a) {
            for (int b = 1; b <= s.currencytotal; ++b) {
                if (s.currency[a] == w && s.currency[b] == r &&
                    on_one_continent(s, s.currencycountry[a], s.currencycountry[b]))
                    return true;
            }
        }
        return false;
    };
    const Nearness cases[] = {
        {"border", 10, 0, continent_of_answer, 0.9},  // a few nations lie in two continents
        {"alliance member", 13, 0, continent_of_answer, 0.9},
        // Some alliances have only one or two members on a continent (the UN Security Council).
        {"alliance non-member", 14, 0, continent_of_answer, 0.75},
        {"country of a capital", 5, 1, continent_of_answer, 0.95},
        {"capital of a country", 5, 2, capital_country, 0.95},
        {"country of a city", 5, 3, continent_of_answer, 0.95},
        {"country using a currency", 6, 2, continent_of_answer, 0.9},
        {"currency of a country", 6, 1, currency_region, 0.9},
        {"birth year", 4, 1,
         [](const Catalogue&, const std::string& w, const std::string& r) {
             return std::abs(year(w) - year(r)) <= 60;
         },
         0.9},
        {"World Cup year", 11, 4,
         [](const Catalogue&, const std::string& w, const std::string& r) {
             return std::abs(year(w) - year(r)) <= 20;
         },
         0.95},
        {"number", 15, 1,
         [](const Catalogue&, const std::string& w, const std::string& r) {
             const int a = leading_number(r).value_or(0);
             const int b = leading_number(w).value_or(0);
             return 2 * b >= a && b <= 2 * a;
         },
         0.9},
    };
    for (const Nearness& n : cases) {
        const double expert = near_share(n, true);
        const double random = near_share(n, false);
        std::cout << n.what << ": " << static_cast<int>(100 * expert) << "% near with expert "
                  << "questions, " << static_cast<int>(100 * random) << "% without\n";
        EXPECT_GE(expert, n.expert_least) << n.what;
        // Off, the wrong answers come from the whole column: fewer are near.
        EXPECT_LT(random, expert) << n.what;
    }
}

TEST(ExpertQuestions, TheSwitchOnTheCategoriesScreenTurnsThemOnAndOff) {
    testing::LoadedGame game;
    ASSERT_EQ(game.startup_error(), "");
    Core& e = game.engine();
    e.sequence().play_from(pos::kCategories);
    EXPECT_EQ(game.view().text(piece::expertx_Buttontext_AnswerText), "Expert questions: off");
    EXPECT_FALSE(game.part<QuestionState>().expertquestions);
    EXPECT_TRUE(e.tap(piece::expertx));
    EXPECT_TRUE(game.part<QuestionState>().expertquestions);
    EXPECT_EQ(game.view().text(piece::expertx_Buttontext_AnswerText), "Expert questions: on");
    // It stays attached, like the group switches, and takes any number of touches.
    EXPECT_TRUE(e.tap(piece::expertx));
    EXPECT_TRUE(e.tap(piece::expertx));
    EXPECT_TRUE(game.part<QuestionState>().expertquestions);
    // Expert questions alone are no category mode: every type is asked, records count.
    EXPECT_TRUE(e.tap(role::categories::back));
    EXPECT_FALSE(game.part<SubjectGroupState>().toggledx);
    EXPECT_TRUE(game.part<QuestionState>().expertquestions);
    EXPECT_FALSE(e.tap(piece::expertx)) << "detached once the screen is left";
}

}  // namespace
}  // namespace globequiz
