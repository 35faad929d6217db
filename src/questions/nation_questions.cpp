// Type 9 asks about continents, type 10 about land borders, both over the nation table.
#include <array>
#include <string>
#include <string_view>

#include "catalogue/catalogue.h"
#include "catalogue/fairness.h"
#include "questions/asked_lists.h"
#include "questions/assembly.h"
#include "questions/generators.h"
#include "questions/names_in_text.h"
#include "questions/near_answers.h"
#include "questions/question_state.h"
#include "shell/core.h"

namespace globequiz::questions {

namespace {

constexpr int kName = 0;
constexpr int kContinent = 1;
constexpr int kFirstNeighbour = 2;
constexpr int kLastNeighbour = 8;

enum class Piece { name, continent, adjective };

// A wording: fixed text, a value, fixed text, e.g. "The ", adjective, " continent ...".
struct ContinentWording {
    std::string_view before;
    Piece piece;
    std::string_view after;
};

constexpr std::array<std::array<ContinentWording, 3>, 3> kContinentWordings{{
    {{{"In which continent is the nation of ", Piece::name, "?"},
      {"In which of the following continents is the nation of ", Piece::name, "?"},
      {"The nation of ", Piece::name, " lies in which of the following continents?"}}},
    {{{"Which of the following nations is NOT on the ", Piece::adjective, " continent?"},
      {"Which of these nations does NOT lie in ", Piece::continent, "?"},
      {"The ", Piece::adjective, " continent does NOT contain which of the following nations?"}}},
    {{{"Which of the following nations is on the ", Piece::adjective, " continent?"},
      {"Which of these nations lies in ", Piece::continent, "?"},
      {"The ", Piece::adjective, " continent contains which of the following nations?"}}},
}};

}  // namespace

void continent_question(Core& e) {
    QuestionState& question = e.part<QuestionState>();
    AskedLists& lists = e.part<AskedLists>();
    const Catalogue& tables = e.catalogue();
    const auto& nation = tables.nation;
    const auto placed = [&nation](int r) { return nation[r][kContinent] != "X"; };
    const int kind = choose_kind(e, 3);
    // Not asked where the nation's name holds its continent (South Africa, the Central
    // African Republic): about which continent it lies in, or as the nation that lies on it.
    const auto fair = [&](int r) {
        if (kind == 2)
            return true;
        const std::string& own = nation[r][kContinent];
        std::string continent_words = own;
        for (int k = 1; k <= 5; ++k) {
            if (tables.nationcont[k] == own)
                continent_words += " " + tables.nationcontx[k];
        }
        return !gives_away(kind == 1 ? nation[r][kName] : continent_words,
                           kind == 1 ? own : nation[r][kName]);
    };
    // The nations on no one continent are pre-marked; so are the rows not asked in this kind.
    const int a = asked_draw(e, {.list = lists.nationcontasked,
                                 .total = tables.nationtotal,
                                 .threshold = 10,
                                 .eligible = [&](int r) { return placed(r) && fair(r); },
                                 .pre_mark = true});
    const std::string& continent = nation[a][kContinent];
    // A nation with land across a sea on the continent asked counts as on it too.
    const auto on_continent = [&](int r) {
        return nation[r][kContinent] == continent ||
               also_right(tables, "continent", nation[r][kName], continent);
    };

    std::string correct;
    if (kind == 1) {
        correct = continent;
    } else if (kind == 2) {
        // The odd one out: a nation on another continent.
        int odd = 0;
        for (int draws = 1;; ++draws) {
            odd = e.randRange(1, tables.nationtotal);
            if ((placed(odd) && !on_continent(odd)) || draws > kDrawCap)
                break;
        }
        question.randomE = odd;
        correct = nation[odd][kName];
    } else {
        correct = nation[a][kName];
    }

    question.continentnum = 0;
    for (int k = 1; k <= 5; ++k) {
        if (tables.nationcont[k] == continent) {
            question.continentnum = k;
            break;
        }
    }
    // Without a known continent there is no adjective: wording 2 names the continent.
    const int wording = question.continentnum == 0 ? 2 : choose_wording(e, 3);
    const ContinentWording& w = kContinentWordings[kind - 1][wording - 1];
    const std::string value =
        w.piece == Piece::name        ? in_sentence(nation[a][kName], NameKind::country)
        : w.piece == Piece::continent ? continent
                                      : tables.nationcontx[question.continentnum];
    question.questiontext = std::string(w.before) + value + std::string(w.after);

    slot_choice(e, correct);
    if (kind == 1) {
        // Each wrong continent comes up as often as it has nations.
        distractor_fill(
            e, tables.nationtotal,
            [&nation](int c) -> const std::string& { return nation[c][kContinent]; },
            [&](int c) {
                return !placed(c) ||
                       also_right(tables, "continent", nation[a][kName], nation[c][kContinent]);
            });
    } else if (kind == 2) {
        // Wrong answers lie on the continent.
        distractor_fill(
            e, tables.nationtotal,
            [&nation](int c) -> const std::string& { return nation[c][kName]; },
            [&](int c) { return !placed(c) || nation[c][kContinent] != continent; });
    } else {
        // Wrong answers lie on no part of it.
        distractor_fill(
            e, tables.nationtotal,
            [&nation](int c) -> const std::string& { return nation[c][kName]; },
            [&](int c) { return !placed(c) || on_continent(c); });
    }
    question_start(e);
}

void border_question(Core& e) {
    QuestionState& question = e.part<QuestionState>();
    AskedLists& lists = e.part<AskedLists>();
    const Catalogue& tables = e.catalogue();
    const auto& nation = tables.nation;
    const auto last_neighbour = [&nation](int r) {
        for (int cell = kFirstNeighbour + 1; cell <= kLastNeighbour; ++cell) {
            if (nation[r][cell] == "N")
                return cell - 1;
        }
        return kLastNeighbour;
    };
    // A neighbour whose name the nation's own gives away (Sudan for South Sudan) is never
    // the answer; a nation with no other neighbour is not asked.
    const auto fair = [&nation](int r, int cell) {
        return !gives_away(nation[r][kName], nation[r][cell]);
    };
    const int a =
        asked_draw(e, {.list = lists.nationborasked,
                       .total = tables.nationtotal,
                       .threshold = 20,
                       .eligible =
                           [&](int r) {
                               if (nation[r][kFirstNeighbour] == "N")
                                   return false;
                               for (int cell = kFirstNeighbour; cell <= last_neighbour(r); ++cell) {
                                   if (fair(r, cell))
                                       return true;
                               }
                               return false;
                           },
                       .count_eligible_only = true});
    const int last = last_neighbour(a);
    DrawBound bound(e, "the draw of the neighbour to ask");
    do {
        question.randomE = e.randRange(kFirstNeighbour, last);
    } while (!fair(a, question.randomE) && !bound.exhausted());
    const std::string& name = nation[a][kName];
    const std::string named = in_sentence(name, NameKind::country);
    question.questiontext =
        choose_wording(e, 2) == 1
            ? "Which of these nations borders " + named + "?"
            : "Which of the following nations shares a border with " + named + "?";
    slot_choice(e, nation[a][question.randomE]);
    distractor_fill(
        e, tables.nationtotal, [&nation](int c) -> const std::string& { return nation[c][kName]; },
        [&](int c) {
            const std::string& candidate = nation[c][kName];
            if (candidate == name)
                return true;
            for (int cell = kFirstNeighbour; cell <= kLastNeighbour; ++cell) {
                // A border recorded in either row makes the candidate right.
                if (nation[a][cell] == candidate || nation[c][cell] == name)
                    return true;
            }
            return false;
        },
        /*capped=*/false,
        [&](int c) {
            return nation[a][kContinent] != "X" && nation[c][kContinent] == nation[a][kContinent];
        });
    question_start(e);
}

}  // namespace globequiz::questions
