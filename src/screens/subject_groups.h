#pragma once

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
};

}  // namespace globequiz
