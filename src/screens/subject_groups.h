#pragma once

#include <array>
#include <cassert>

namespace globequiz {

// The six subject groups the categories screen switches off. A flag that is false means
// its group is off; `toggledx` (category mode) is set when at least one is off.
struct SubjectGroupState {
    bool toggled1 = true;   // currency
    bool toggled2 = true;   // Olympics and World Cup
    bool toggled3 = true;   // country shapes
    bool toggled4 = true;   // alliances
    bool toggled5 = true;   // studies
    bool toggled6 = true;   // coordinates
    bool toggled = false;   // working flag of the categories screen's switches
    bool toggledx = false;  // category mode
    // Expert questions (the categories screen's switch, off at launch): wrong answers are
    // drawn near the right one. Like the groups, it holds until the app ends.
    bool expertquestions = false;
};

inline constexpr int kSubjectGroups = 6;

// The line that says whether expert questions are on: the categories screen's switch and the
// game-over summary show it.
inline const char* expert_questions_line(bool on) {
    return on ? "Expert questions: on" : "Expert questions: off";
}

namespace subject_groups_detail {
inline constexpr std::array<bool SubjectGroupState::*, kSubjectGroups + 1> kFlags{
    nullptr,
    &SubjectGroupState::toggled1,
    &SubjectGroupState::toggled2,
    &SubjectGroupState::toggled3,
    &SubjectGroupState::toggled4,
    &SubjectGroupState::toggled5,
    &SubjectGroupState::toggled6};
}  // namespace subject_groups_detail

// The flag of subject group 1 to 6 (true: the group is on).
inline bool& group_flag(SubjectGroupState& s, int group) {
    assert(group >= 1 && group <= kSubjectGroups && "subject groups run from 1 to 6");
    return s.*subject_groups_detail::kFlags[static_cast<std::size_t>(group)];
}

// Whether group 1 to 6 is switched off; group 0 (no group) never is.
inline bool group_off(const SubjectGroupState& s, int group) {
    assert(group >= 0 && group <= kSubjectGroups && "subject groups run from 1 to 6");
    return group != 0 && !(s.*subject_groups_detail::kFlags[static_cast<std::size_t>(group)]);
}

}  // namespace globequiz
