#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/asked_list.h"
#include "questions/question_start.h"

namespace globequiz {
class Core;
}

// The steps every question is built from: kind choice, asked draw, wording choice, slot
// choice, distractor fill and question start. Each generator names its steps and their
// parameters; the steps themselves live only here.
namespace globequiz::questions {

using RowTest = std::function<bool(int row)>;

// More than this many draws ends a capped loop (at most kDrawCap + 1 draws are made).
inline constexpr int kDrawCap = 5000;

// The bound of every other draw loop. The loader's checks let each of them end; with at
// least one good row in a table's rows, a loop still drawing after this many draws means
// tables that leave it no way out.
inline constexpr int kHopelessDraws = 1'000'000;

// Counts the draws of one such loop. Past the bound it stops the engine with an error that
// names the question type and `step`, and the loop takes what it has.
class DrawBound {
  public:
    DrawBound(Core& e, std::string_view step) : e_(e), step_(step) {}
    // Counts one draw; true once more than kHopelessDraws were made, and from then on (or
    // once the engine has stopped for another reason) at every call.
    bool exhausted();

  private:
    Core& e_;
    std::string_view step_;
    int draws_ = 0;
};

// A wording around one value: the fixed texts before and after it, joined with nothing
// added.
struct Wording {
    std::string_view before;
    std::string_view after;

    std::string around(std::string_view value) const {
        return std::string(before) + std::string(value) + std::string(after);
    }
};

// Sub-kind choice: one of `kinds` kinds with equal chance (sets randomD).
int choose_kind(Core& e, int kinds);

// Wording choice: one of `wordings` wordings with equal chance (sets randomB).
int choose_wording(Core& e, int wordings);

struct AskedDraw {
    AskedList& list;
    int total;              // rows 1..total
    int threshold;          // renewal when fewer unasked rows than this are counted
    RowTest eligible = {};  // a condition the row asked about must meet, if any
    // Eligible count: the count takes only unasked rows that meet the condition.
    bool count_eligible_only = false;
    // Pre-marking: before the count, every row that fails the condition is marked.
    bool pre_mark = false;
    // Capped: after more than kDrawCap draws the last row drawn is asked, unmarked.
    bool capped = false;
};

// The asked draw: counts the unasked rows (searchnum), renews the list below the
// threshold, then draws until an unasked row that meets the condition comes up, marks it
// and returns it (randomA).
int asked_draw(Core& e, const AskedDraw& draw);

// The asked-count renewal form: renews when more than `limit` rows are marked, then draws
// until an unmarked row that meets `wanted` comes up, marks and returns it.
int asked_count_draw(Core& e, AskedList& list, int total, int limit, const RowTest& wanted);

// Slot choice: empties answers[1..4] (and answersx[1..4]), puts `correct` on a random slot
// (answer) and returns that slot.
int slot_choice(Core& e, std::string correct);

// Distractor fill over rows 1..total: for each slot but the correct one, in slot order,
// draws candidate rows until one is accepted. A candidate's text is
// `text_of(row)`; it is rejected when it equals an answer already on a button, when it would
// also be right beside the correct answer (same_answer), or when `rejects(row)` holds: each
// kind passes there its own tests, among them every row of its table that makes the
// candidate right for the question shown. With `capped`, a slot takes its candidate after more than
// kDrawCap draws whatever the tests said.
// With expert questions on and `near` given, each slot is drawn from the rows that are near the
// right answer and pass every test, while there are any; only when none is left does the
// slot draw from all rows as above. With them off, `near` is not looked at.
void distractor_fill(Core& e, int total, const std::function<const std::string&(int row)>& text_of,
                     const RowTest& rejects = {}, bool capped = false, const RowTest& near = {});

// Expert questions: one of `rows` drawn with equal chance, or 0 when there are none.
int draw_from(Core& e, const std::vector<int>& rows);

// Whether any row from 1 to total passes the test.
template <typename Test>
bool any_row(int total, Test&& test) {
    for (int row = 1; row <= total; ++row) {
        if (test(row))
            return true;
    }
    return false;
}

// Whether `text` is already on one of the four buttons.
bool on_a_button(const Core& e, std::string_view text);

// The last character of a text (for hemisphere letters); '\0' for the empty text.
char last_character(std::string_view text);

// Shows the picture of a picture set (the set itself stays as the layout shows it).
void select_picture(Core& e, std::string_view picture_set, int picture);

}  // namespace globequiz::questions
