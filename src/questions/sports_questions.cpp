// Type 11: host cities and countries of the Olympic Games, and the Football World Cup's
// winners, years, hosts and final scores.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/fairness.h"
#include "catalogue/leading_number.h"
#include "catalogue/row_roles.h"
#include "names/piece_names.h"
#include "questions/answer_forms.h"
#include "questions/asked_lists.h"
#include "questions/assembly.h"
#include "questions/generators.h"
#include "questions/names_in_text.h"
#include "questions/near_answers.h"
#include "questions/question_state.h"
#include "questions/written_characters.h"
#include "shell/core.h"

namespace globequiz::questions {

namespace {

using row_roles::kFirstAskedGames;
using row_roles::kFirstUnaskedWinterGames;
using row_roles::kLastSummerGames;
using row_roles::kLastUnaskedWinterGames;

// The list is renewed when fewer than this many rows from kFirstAskedGames on are unmarked.
// The rows never asked about count as unmarked, so there must be fewer of them than this.
constexpr int kOlympicRenewal = 8;
constexpr int kWorldCupRenewal = 4;
static_assert(kLastUnaskedWinterGames - kFirstUnaskedWinterGames + 1 < kOlympicRenewal,
              "with every row asked about marked, the count must fall below the renewal");

// Wordings around the year, a space and the type ("Winter " or nothing).
constexpr std::array<Wording, 3> kCityWordings{{
    {"Which of the following cities hosted the ", "Olympic Games?"},
    {"In which city was the ", "Olympics held?"},
    {"Where did the ", "Olympics take place?"},
}};
constexpr std::array<Wording, 3> kCountryWordings{{
    {"Which of the following countries hosted the ", "Olympic Games?"},
    {"In which country was the ", "Olympics held?"},
    {"Where did the ", "Olympics take place?"},
}};

enum WorldCupCell {
    kYear = 0,
    kHost = 1,
    kWinner = 2,
    kWinnerScore = 3,
    kLoserScore = 4,
    kRunnerUp = 5
};

void olympic_question(Core& e, int kind) {
    QuestionState& question = e.part<QuestionState>();
    AskedLists& lists = e.part<AskedLists>();
    const Catalogue& tables = e.catalogue();
    View& v = e.view();
    v.hide(piece::Olympics_snowx);
    AskedList& asked = kind == 1 ? lists.olympiccitynameasked : lists.olympiccountrynameasked;
    const int total = tables.olympiccitytotal;
    question.searchnum = asked.count_unmarked(kFirstAskedGames, total);
    if (question.searchnum < kOlympicRenewal)
        asked.clear();
    int r = 0;
    DrawBound bound(e, "the draw of the Games to ask");
    for (;;) {
        r = e.randRange(kFirstAskedGames, total);
        // Games held in two cities (Milan and Cortina d'Ampezzo) are not asked for their city:
        // a button could show only one of the two.
        const bool drawable =
            !asked.marked(r) && (r < kFirstUnaskedWinterGames || r > kLastUnaskedWinterGames) &&
            (kind != 1 || places_of(tables.olympiccityname[r], /*and_joins=*/true).size() == 1);
        if (drawable) {
            asked.mark(r);
            question.drawnlist = &asked;
            question.drawnrow = r;
            break;
        }
        if (bound.exhausted())
            break;
    }
    question.randomA = r;
    if (r > kLastSummerGames) {
        question.olympictype = "Winter ";
        v.show(piece::Olympics_snowx);
    } else {
        question.olympictype.clear();
    }
    v.set_text(piece::Olympics_olympicdate, tables.olympicdate[r]);
    const Wording& w = (kind == 1 ? kCityWordings : kCountryWordings)[choose_wording(e, 3) - 1];
    question.questiontext = w.around(tables.olympicdate[r] + " " + question.olympictype);
    const Column& column = kind == 1 ? tables.olympiccityname : tables.olympiccountryname;
    const auto text_of = [&column](int c) -> const std::string& { return column[c]; };
    // The other Games of the same year (Summer and Winter until 1992) would pass for right,
    // and a state that had gone by then (the Soviet Union in 2000) is no answer at all.
    const int year = leading_number(tables.olympicdate[r]).value_or(0);
    const RowTest same_year = [&](int c) {
        return !existed_in(column[c], year) || any_row(total, [&](int other) {
            return tables.olympicdate[other] == tables.olympicdate[r] &&
                   same_answer(column[c], column[other]);
        });
    };
    // Games held in two cities ("Milan and Cortina d'Ampezzo") are shown by the first.
    const AnswerForm form = pair_form(column[r], total, text_of, same_year, /*and_joins=*/true);
    slot_choice(e, form.shown);
    // Expert questions: Games of the same era, twenty years either way.
    distractor_fill(
        e, total, text_of, [&](int c) { return same_year(c) || form.rejects(c); },
        /*capped=*/false,
        [&](int c) {
            return years_apart_at_most(tables.olympicdate[c], tables.olympicdate[r], 20);
        });
}

void world_cup_question(Core& e, int kind) {
    QuestionState& question = e.part<QuestionState>();
    AskedLists& lists = e.part<AskedLists>();
    const Catalogue& tables = e.catalogue();
    e.view().hide(piece::Olympics);
    const auto& cup = tables.worldcup;
    // Not asked where the text would name the answer: who won at home, where a host won or
    // played the final.
    const auto fair = [&](int c) {
        const auto& t = cup[c];
        switch (kind) {
            case 3:
                return !gives_away(t[kYear] + " " + t[kHost], t[kWinner]);
            case 5:
                // Where a final was held has one answer only where it had one host: a button
                // could show only one of two (South Korea for 2002), which leaves the other out.
                return places_of(t[kHost]).size() == 1 &&
                       !gives_away(t[kYear] + " " + t[kWinner], t[kHost]);
            case 7:
                return !gives_away(t[kWinner] + " " + t[kRunnerUp], t[kHost]);
            default:
                return !gives_away(t[kWinner] + " " + t[kHost], t[kYear]);
        }
    };
    // One list for every kind: no tournament comes up twice until few are left.
    const int r = asked_draw(e, {.list = lists.worldcupasked,
                                 .total = tables.worldcuptotal,
                                 .threshold = kWorldCupRenewal,
                                 .eligible = fair,
                                 .count_eligible_only = true});
    const auto& row = cup[r];
    const std::string host = in_sentence(row[kHost], NameKind::country);
    const std::string winner = in_sentence(row[kWinner], NameKind::country);
    switch (kind) {
        case 3:
            question.questiontext =
                "Who won the " + row[kYear] + " Football World Cup held in " + host + "?";
            break;
        case 4:
        case 6:
            question.questiontext =
                "In which year did " + winner + " win the Football World Cup held in " + host + "?";
            break;
        case 5:
            question.questiontext = "In " + row[kYear] + ", " + winner +
                                    " won the Football World Cup. Where was the tournament held?";
            break;
        default: {
            // A final drawn after extra time was won on penalties; "beat Italy 0–0" alone
            // would read as false.
            const std::string score =
                row[kWinnerScore] + std::string(kScoreDash) + row[kLoserScore];
            question.questiontext =
                in_sentence(row[kWinner], NameKind::country, true) + " beat " +
                in_sentence(row[kRunnerUp], NameKind::country) +
                (row[kWinnerScore] == row[kLoserScore] ? " on penalties after a " + score + " draw"
                                                       : " " + score) +
                " to win which Football World Cup?";
            break;
        }
    }
    if (kind == 7) {
        // Four different tournaments, told apart by year even where hosts repeat; a
        // tournament of two hosts names both, as a sentence does.
        const auto tournament = [](const std::array<std::string, 6>& t) {
            return t[kYear] + " in " + in_sentence(t[kHost], NameKind::country);
        };
        const int slot = slot_choice(e, tournament(row));
        question.answersx[slot] = row[kYear];
        const auto same_year_shown = [&](int c) {
            bool shown = false;
            for (int k = 1; k <= 4; ++k)
                shown = shown || question.answersx[k] == cup[c][kYear];
            return shown;
        };
        for (int wrong = 1; wrong <= 4; ++wrong) {
            if (wrong == question.answer)
                continue;
            // Expert questions: finals of the same era, twenty years either way.
            if (question.expertquestions) {
                std::vector<int> nearby;
                for (int c = 1; c <= tables.worldcuptotal; ++c) {
                    if (!same_year_shown(c) && years_apart_at_most(cup[c][kYear], row[kYear], 20))
                        nearby.push_back(c);
                }
                if (const int c = draw_from(e, nearby); c != 0) {
                    question.answersx[wrong] = cup[c][kYear];
                    question.answers[wrong] = tournament(cup[c]);
                    continue;
                }
            }
            for (int draws = 1;; ++draws) {
                const int c = e.randRange(1, tables.worldcuptotal);
                bool same_year = false;
                for (int k = 1; k <= 4; ++k)
                    same_year = same_year || question.answersx[k] == cup[c][kYear];
                if (!same_year || draws > kDrawCap) {
                    question.answersx[wrong] = cup[c][kYear];
                    question.answers[wrong] = tournament(cup[c]);
                    break;
                }
            }
        }
        return;
    }
    const int cell = kind == 3 ? kWinner : kind == 5 ? kHost : kYear;
    const auto text_of = [&cup, cell](int c) -> const std::string& { return cup[c][cell]; };
    // Co-hosts ("South Korea/Japan") are shown by the first, and the other is never offered;
    // nor is a state that had gone by the year asked about (West Germany in 2014).
    const int year = leading_number(row[kYear]).value_or(0);
    const RowTest gone = [&](int c) { return !existed_in(cup[c][cell], year); };
    const AnswerForm form = pair_form(row[cell], tables.worldcuptotal, text_of, gone);
    slot_choice(e, form.shown);
    distractor_fill(
        e, tables.worldcuptotal, text_of, [&](int c) { return gone(c) || form.rejects(c); },
        /*capped=*/true, [&](int c) { return years_apart_at_most(cup[c][kYear], row[kYear], 20); });
}

}  // namespace

void sports_question(Core& e) {
    const int kind = choose_kind(e, 7);
    if (kind <= 2) {
        olympic_question(e, kind);
    } else {
        world_cup_question(e, kind);
    }
    question_start(e);
}

}  // namespace globequiz::questions
