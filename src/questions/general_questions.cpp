// Type 15: six kinds of general-knowledge question: numbers, moons, the home of a creature,
// company or martial art, general questions with their own answers, Roman numerals and
// "What" definitions.
#include "questions/general_questions.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "catalogue/catalogue.h"
#include "catalogue/fairness.h"
#include "catalogue/leading_number.h"
#include "catalogue/row_roles.h"
#include "questions/asked_lists.h"
#include "questions/assembly.h"
#include "questions/generators.h"
#include "questions/names_in_text.h"
#include "questions/near_answers.h"
#include "questions/question_state.h"
#include "shell/core.h"

namespace globequiz::questions {

namespace {

using row_roles::kEarth;

void numeric_question(Core& e) {
    QuestionState& question = e.part<QuestionState>();
    AskedLists& lists = e.part<AskedLists>();
    const Catalogue& tables = e.catalogue();
    const auto& table = tables.randommany;
    const int a = asked_draw(
        e, {.list = lists.randommanyasked,
            .total = tables.randommanytotal,
            .threshold = 6,
            .eligible = [&table](int r) { return !gives_away(table[r][0], table[r][1]); },
            .count_eligible_only = true,
            .capped = true});
    question.questiontext = table[a][0] + "?";
    slot_choice(e, table[a][1]);
    // Wrong answers are other questions' answers that lie within this row's bounds.
    const int low = leading_number(table[a][2]).value_or(0);
    const int high = leading_number(table[a][3]).value_or(0);
    distractor_fill(
        e, tables.randommanytotal, [&table](int c) -> const std::string& { return table[c][1]; },
        [&table, low, high, a](int c) {
            const int value = leading_number(table[c][1]).value_or(0);
            // Another text of the same number would be right as well.
            return value < low || value > high || value == leading_number(table[a][1]).value_or(0);
        },
        /*capped=*/false,
        [&table, a](int c) {
            return within_factor_of_two(leading_number(table[a][1]).value_or(0),
                                        leading_number(table[c][1]).value_or(0));
        });
}

void moons_question(Core& e) {
    QuestionState& question = e.part<QuestionState>();
    const Catalogue& tables = e.catalogue();
    const auto& planets = tables.planets;
    const int total = static_cast<int>(planets.size()) - 1;
    int r = 0;
    DrawBound bound(e, "the draw of the planet to ask");
    do {
        r = e.randRange(1, total);
    } while (r == kEarth && !bound.exhausted());
    question.randomA = r;
    question.questiontext =
        "How many moons does " + in_sentence(planets[r][0], NameKind::plain) + " have?";
    slot_choice(e, planets[r][1]);
    distractor_fill(
        e, total, [&planets](int c) -> const std::string& { return planets[c][1]; },
        [](int c) { return c == kEarth; }, /*capped=*/false,
        [&planets, r](int c) {
            return within_factor_of_two(leading_number(planets[r][1]).value_or(0),
                                        leading_number(planets[c][1]).value_or(0));
        });
}

void home_question(Core& e) {
    QuestionState& question = e.part<QuestionState>();
    AskedLists& lists = e.part<AskedLists>();
    const Catalogue& tables = e.catalogue();
    const auto& table = tables.random;
    const int a = asked_draw(
        e, {.list = lists.randomasked,
            .total = tables.randomtotal,
            .threshold = 6,
            .eligible = [&table](int r) { return !gives_away(table[r][1], table[r][2]); },
            .count_eligible_only = true,
            .capped = true});
    const std::string& kind = table[a][0];
    const std::string item = in_sentence(table[a][1], NameKind::plain);
    if (kind == "Creature") {
        question.questiontext =
            choose_wording(e, 2) == 1
                ? "Of which nation or area is the " + item + " a native creature?"
                : "The " + item + " is native to which of the following nations or areas?";
    } else if (kind == "Company") {
        switch (choose_wording(e, 3)) {
            case 1:
                question.questiontext =
                    "In which country is the corporation " + item + " headquartered?";
                break;
            case 2:
                question.questiontext = "The multinational company " + item +
                                        " has its headquarters in which of the following countries?";
                break;
            default:
                question.questiontext =
                    "The global company " + item + " is based in which of these countries?";
                break;
        }
    } else {
        switch (choose_wording(e, 3)) {
            case 1:
                question.questiontext =
                    "From which country did the martial art " + item + " originate?";
                break;
            case 2:
                question.questiontext =
                    "The martial art " + item + " originated in which of the following countries?";
                break;
            default:
                question.questiontext = "The martial art " + item +
                                        " was originally developed in which of these countries?";
                break;
        }
    }
    const std::string& home = table[a][2];
    slot_choice(e, home);
    // Wrong answers are nation names, those of nations on no one continent included.
    const auto& nation = tables.nation;
    distractor_fill(
        e, tables.nationtotal, [&nation](int c) -> const std::string& { return nation[c][0]; },
        [&nation, &home](int c) { return nation[c][0] == home; }, /*capped=*/false,
        [&](int c) { return same_continent(tables, nation[c][0], home); });
}

// The words of a general question's answer that not all of its wrong answers share: "D" of
// "Vitamin D" among "Vitamin A", "Vitamin B12" and "Vitamin C".
std::string own_words(const std::array<std::string, 5>& row) {
    std::string own;
    std::string_view answer = row[1];
    while (!answer.empty()) {
        const auto space = answer.find(' ');
        const std::string word(answer.substr(0, space));
        bool everywhere = true;
        for (int cell = 2; cell <= 4; ++cell)
            everywhere =
                everywhere && (" " + row[cell] + " ").find(" " + word + " ") != std::string::npos;
        if (!everywhere)
            own += word + " ";
        answer = space == std::string_view::npos ? std::string_view() : answer.substr(space + 1);
    }
    return own;
}

void general_question(Core& e) {
    QuestionState& question = e.part<QuestionState>();
    AskedLists& lists = e.part<AskedLists>();
    const Catalogue& tables = e.catalogue();
    const auto& row_table = tables.randomgen;
    const int a = asked_draw(
        e,
        {.list = lists.randomgenasked,
         .total = tables.randomgentotal,
         .threshold = 8,
         .eligible =
             [&row_table](int r) { return !gives_away(row_table[r][0], own_words(row_table[r])); },
         .count_eligible_only = true,
         .capped = true});
    question.questiontext = row_table[a][0];
    slot_choice(e, row_table[a][1]);
    // The row's own three wrong answers fill the other slots in random order.
    distractor_fill(e, 4,
                    [&row_table, a](int cell) -> const std::string& { return row_table[a][cell]; });
}

void roman_question(Core& e) {
    QuestionState& question = e.part<QuestionState>();
    const int number = e.randRange(kFirstRomanNumber, kLastRomanNumber);
    question.randomA = number;
    question.questiontext =
        choose_wording(e, 2) == 1
            ? "Which of the following strings of Roman numerals stands for the number " +
                  std::to_string(number) + "?"
            : "Which of the following is the number " + std::to_string(number) +
                  " in Roman numerals?";
    slot_choice(e, "");
    for (int slot = 1; slot <= 4; ++slot)
        question.answerspop[slot] = 0;
    question.answerspop[question.answer] = number;
    for (int slot = 1; slot <= 4; ++slot) {
        if (slot == question.answer)
            continue;
        int m = 0;
        bool taken = true;
        // Expert questions: a number from half to twice the one asked, within the range.
        const int low =
            question.expertquestions ? std::max(kFirstRomanNumber, (number + 1) / 2) : kFirstRomanNumber;
        const int high =
            question.expertquestions ? std::min(kLastRomanNumber, 2 * number) : kLastRomanNumber;
        DrawBound bound(e, "the draw of a wrong number");
        while (taken && !bound.exhausted()) {
            m = e.randRange(low, high);
            taken = false;
            for (int k = 1; k <= 4; ++k)
                taken = taken || question.answerspop[k] == m;
        }
        question.answerspop[slot] = m;
    }
    for (int slot = 1; slot <= 4; ++slot) {
        question.roman = roman_numeral(e.catalogue(), question.answerspop[slot]);
        question.answers[slot] = question.roman;
    }
}

void what_question(Core& e) {
    QuestionState& question = e.part<QuestionState>();
    AskedLists& lists = e.part<AskedLists>();
    const Catalogue& tables = e.catalogue();
    const auto& table = tables.randomwhat;
    const int a = asked_draw(
        e, {.list = lists.randomwhatasked,
            .total = tables.randomwhattotal,
            .threshold = 8,
            .eligible = [&table](int r) { return !gives_away(table[r][0], table[r][1]); },
            .count_eligible_only = true,
            .capped = true});
    question.questiontext = "What " + table[a][0] + "?";
    slot_choice(e, table[a][1]);
    distractor_fill(e, tables.randomwhattotal,
                    [&table](int c) -> const std::string& { return table[c][1]; });
}

}  // namespace

void general_knowledge_question(Core& e) {
    switch (choose_kind(e, 6)) {
        case 1:
            numeric_question(e);
            break;
        case 2:
            moons_question(e);
            break;
        case 3:
            home_question(e);
            break;
        case 4:
            general_question(e);
            break;
        case 5:
            roman_question(e);
            break;
        default:
            what_question(e);
            break;
    }
    question_start(e);
}

std::string roman_numeral(const Catalogue& c, int number) {
    std::string digits = std::to_string(number);
    // Shorter numbers are padded to four places; the zero digits give empty texts.
    digits.insert(0, 4 - std::min<std::size_t>(digits.size(), 4), '0');
    return c.roman1000[digits[0] - '0'] + c.roman100[digits[1] - '0'] + c.roman10[digits[2] - '0'] +
           c.roman1[digits[3] - '0'];
}

}  // namespace globequiz::questions
