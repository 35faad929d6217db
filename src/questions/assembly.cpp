#include "questions/assembly.h"

#include <cassert>
#include <string>

#include "catalogue/fairness.h"
#include "questions/question_state.h"
#include "shell/core.h"

namespace globequiz::questions {

bool DrawBound::exhausted() {
    // Once the engine has stopped, no draw of the question goes on.
    if (e_.error())
        return true;
    if (++draws_ <= kHopelessDraws)
        return false;
    e_.fail("question type " + std::to_string(e_.part<QuestionState>().questiontype) + ": " +
            std::string(step_) + " found nothing in " + std::to_string(kHopelessDraws) +
            " draws; the content tables leave it no way out");
    return true;
}

int choose_kind(Core& e, int kinds) {
    e.part<QuestionState>().randomD = e.randRange(1, kinds);
    return e.part<QuestionState>().randomD;
}

int choose_wording(Core& e, int wordings) {
    e.part<QuestionState>().randomB = e.randRange(1, wordings);
    return e.part<QuestionState>().randomB;
}

int asked_draw(Core& e, const AskedDraw& d) {
    QuestionState& question = e.part<QuestionState>();
    AskedList& list = d.list;
    assert(list.total() == d.total && "asked list and table sizes differ");
    const auto meets = [&d](int row) { return !d.eligible || d.eligible(row); };
    if (d.pre_mark) {
        for (int row = 1; row <= d.total; ++row) {
            if (!meets(row))
                list.mark(row);
        }
    }
    int unasked = 0;
    for (int row = 1; row <= d.total; ++row) {
        if (!list.marked(row) && (!d.count_eligible_only || meets(row)))
            ++unasked;
    }
    question.searchnum = unasked;
    if (question.searchnum < d.threshold)
        list.clear();
    question.whilex = 0;
    DrawBound bound(e, "the draw of the row to ask");
    for (;;) {
        const int r = e.randRange(1, d.total);
        ++question.whilex;
        if (!list.marked(r) && meets(r)) {
            list.mark(r);
            question.randomA = r;
            question.drawnlist = &list;
            question.drawnrow = r;
            return r;
        }
        if ((d.capped && question.whilex > kDrawCap) || bound.exhausted()) {
            question.randomA = r;  // asked about although it is marked or ineligible; left as it is
            return r;
        }
    }
}

int asked_count_draw(Core& e, AskedList& list, int total, int limit, const RowTest& wanted) {
    QuestionState& question = e.part<QuestionState>();
    question.searchnum = list.count_marked();
    if (question.searchnum > limit)
        list.clear();
    DrawBound bound(e, "the draw of the row to ask");
    for (;;) {
        const int r = e.randRange(1, total);
        if (wanted(r) && !list.marked(r)) {
            list.mark(r);
            question.randomA = r;
            question.drawnlist = &list;
            question.drawnrow = r;
            return r;
        }
        if (bound.exhausted()) {
            question.randomA = r;
            return r;
        }
    }
}

int slot_choice(Core& e, std::string correct) {
    QuestionState& question = e.part<QuestionState>();
    for (int slot = 1; slot <= 4; ++slot) {
        question.answers[slot].clear();
        question.answersx[slot].clear();
    }
    question.answer = e.randRange(1, 4);
    question.answers[question.answer] = std::move(correct);
    return question.answer;
}

bool on_a_button(const Core& e, std::string_view text) {
    const QuestionState& question = e.part<QuestionState>();
    for (int slot = 1; slot <= 4; ++slot) {
        if (question.answers[slot] == text)
            return true;
    }
    return false;
}

int draw_from(Core& e, const std::vector<int>& rows) {
    if (rows.empty())
        return 0;
    return rows[static_cast<std::size_t>(e.randRange(1, static_cast<int>(rows.size())) - 1)];
}

void distractor_fill(Core& e, int total, const std::function<const std::string&(int row)>& text_of,
                     const RowTest& rejects, bool capped, const RowTest& near) {
    QuestionState& question = e.part<QuestionState>();
    // A wrong answer must not also be right: the same text, or one that names the same place
    // as the correct answer.
    const auto rejected = [&](int c) {
        const std::string& text = text_of(c);
        return on_a_button(e, text) || same_answer(text, question.answers[question.answer]) ||
               (rejects && rejects(c));
    };
    for (int slot = 1; slot <= 4; ++slot) {
        if (slot == question.answer)
            continue;
        if (question.expertquestions && near) {
            std::vector<int> nearby;
            for (int c = 1; c <= total; ++c) {
                if (near(c) && !rejected(c))
                    nearby.push_back(c);
            }
            if (const int c = draw_from(e, nearby); c != 0) {
                question.answers[slot] = text_of(c);
                continue;
            }
        }
        DrawBound bound(e, "the draw of a wrong answer");
        for (int draws = 1;; ++draws) {
            const int c = e.randRange(1, total);
            const std::string& text = text_of(c);
            if (!rejected(c) || (capped && draws > kDrawCap) || bound.exhausted()) {
                question.answers[slot] = text;
                break;
            }
        }
    }
}

char last_character(std::string_view text) {
    return text.empty() ? '\0' : text.back();
}

void select_picture(Core& e, std::string_view picture_set, int picture) {
    e.view().set_picture(picture_set, picture);
}

}  // namespace globequiz::questions
