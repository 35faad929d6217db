// Types 13 and 14: which of four countries belongs, or does not belong, to one of seven
// alliances, shown with its emblem.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/alliances.h"
#include "catalogue/catalogue.h"
#include "catalogue/fairness.h"
#include "names/piece_names.h"
#include "questions/asked_lists.h"
#include "questions/assembly.h"
#include "questions/generators.h"
#include "questions/near_answers.h"
#include "questions/question_state.h"
#include "shell/core.h"

namespace globequiz::questions {

namespace {

// Wordings by alliance, in kind order: OPEC, NATO, UN Security Council permanent members,
// European Union, Arab League, ASEAN, G7.
const std::array<std::vector<std::string_view>, 7> kMemberWordings{{
    {"Which of the following countries is a member of the OPEC oil cartel?",
     "The OPEC oil cartel has which of the following countries as a member?",
     "Which country is a member of the Organisation of the Petroleum Exporting Countries (OPEC)?",
     "Which of these four countries is a member of OPEC?"},
    {"Which of the following countries is a member of the NATO military alliance?",
     "The NATO military alliance has which of the following countries as a member?",
     "Which country belongs to the NATO military alliance?",
     "Which of these four countries is a member of NATO?"},
    {"Which of the following countries is a permanent member of the UN Security Council?",
     "The UN Security Council has which of the following countries as a permanent member?",
     "Which of these is a permanent member of the United Nations Security Council?"},
    {"Which of the following countries is a member of the European Union?",
     "The European Union has which of the following countries as a member?",
     "Which country belongs to the European Union?"},
    {"Which of the following countries is a member of the Arab League?",
     "The Arab League has which of the following countries as a member?"},
    {"Which of the following countries is a member of ASEAN?",
     "ASEAN has which of the following countries as a member?",
     "Which of these is a member of the Association of Southeast Asian Nations?"},
    {"Which of the following is a member of the G7 (Group of Seven)?",
     "The G7 (Group of Seven) has which of the following as a member?",
     "Which of these nations is a member of the G7 (Group of Seven)?"},
}};

const std::array<std::vector<std::string_view>, 7> kNonMemberWordings{{
    {"Which of the following countries does NOT belong to the OPEC oil cartel?",
     "The OPEC oil cartel does NOT include which of these countries?",
     "Which country is NOT a member of the Organisation of the Petroleum Exporting Countries "
     "(OPEC)?",
     "Which of these four countries is NOT a member of OPEC?"},
    {"Which of the following countries is NOT a member of the NATO military alliance?",
     "The NATO military alliance EXCLUDES which of the following countries?",
     "Which country does NOT belong to the NATO military alliance?",
     "Which of these four nations is NOT a member of NATO?"},
    {"Which of the following countries is NOT a permanent member of the UN Security Council?",
     "Which of these countries does the UN Security Council NOT have as a permanent member?",
     "Which country is NOT a permanent member of the United Nations Security Council?"},
    {"Which of the following countries is NOT a member of the European Union?",
     "The European Union does NOT have which of the following countries as a member?",
     "Which country does NOT belong to the European Union?"},
    {"Which of the following countries is NOT a member of the Arab League?",
     "The Arab League does NOT have which of the following countries as a member?"},
    {"Which of the following countries is NOT a member of the Association of Southeast Asian "
     "Nations (ASEAN)?",
     "ASEAN does NOT have which of the following countries as a member?",
     "Which country does NOT belong to the Association of Southeast Asian Nations (ASEAN)?"},
    {"Which of the following is NOT a member of the G7 (Group of Seven)?",
     "Which of these nations is NOT a member of the G7 (Group of Seven)?"},
}};

// Member questions want a "Y" row as the answer, non-member questions an "N" row; both
// mark the same list, so their marks count towards each other's renewal.
void alliance_question(Core& e, bool members_wanted) {
    QuestionState& question = e.part<QuestionState>();
    const Catalogue& tables = e.catalogue();
    const int kind = choose_kind(e, 7);
    select_picture(e, piece::emblemsx, 1 + kind);
    const AllianceColumn& alliance = kAlliances[static_cast<std::size_t>(kind - 1)];
    const Column& members = tables.*alliance.members;
    const std::string wanted = members_wanted ? "Y" : "N";
    const auto is_wanted = [&](int r) { return members[r] == wanted; };
    const int limit = members_wanted ? alliance.member_limit : alliance.non_member_limit;
    const auto& wordings = (members_wanted ? kMemberWordings : kNonMemberWordings)[kind - 1];
    // The answer is never a country whose name the alliance's gives away (the United Arab
    // Emirates in the Arab League).
    std::string alliance_words;
    for (std::string_view w : wordings)
        alliance_words += std::string(w) + " ";
    const auto fair = [&](int row) {
        return is_wanted(row) && !gives_away(alliance_words, tables.allyname[row]);
    };
    // Expert questions: a non-member on a continent of the members, so that the three members
    // beside it do not give it away by lying elsewhere. Only while such a row is left unasked
    // (or renewal is due, which unmarks them all).
    const auto near_members = [&](int row) {
        return any_row(tables.allytotal, [&](int m) {
            return members[m] == "Y" &&
                   same_continent(tables, tables.allyname[m], tables.allyname[row]);
        });
    };
    AskedList& asked = e.part<AskedLists>().*kAllianceAsked[static_cast<std::size_t>(kind - 1)];
    const bool near_left = question.expertquestions && !members_wanted &&
                           (asked.count_marked() > limit || any_row(tables.allytotal, [&](int row) {
                                return !asked.marked(row) && fair(row) && near_members(row);
                            }));
    const int r = asked_count_draw(e, asked, tables.allytotal, limit, [&](int row) {
        return fair(row) && (!near_left || near_members(row));
    });
    question.questiontext = wordings[choose_wording(e, static_cast<int>(wordings.size())) - 1];
    slot_choice(e, tables.allyname[r]);
    distractor_fill(
        e, tables.allytotal, [&](int c) -> const std::string& { return tables.allyname[c]; },
        is_wanted, /*capped=*/false,
        [&](int c) { return same_continent(tables, tables.allyname[c], tables.allyname[r]); });
    question_start(e);
}

}  // namespace

void member_question(Core& e) {
    alliance_question(e, true);
}

void non_member_question(Core& e) {
    alliance_question(e, false);
}

}  // namespace globequiz::questions
