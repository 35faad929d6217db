#pragma once

#include "catalogue/catalogue.h"
#include "shell/core.h"
#include "shell/shell_state.h"

namespace globequiz::testing {

// The subsystems' state, the shell's and the tables, as the scripts see them, for a test
// game whose engine() is the Core.
template <typename Game>
class StatePartsAccess {
  public:
    template <typename T>
    T& part() {
        return core().template part<T>();
    }
    ShellState& shell() { return core().shell(); }
    const Catalogue& catalogue() { return core().catalogue(); }
    Catalogue& catalogue_to_fill() { return core().catalogue_to_fill(); }

  private:
    Core& core() { return static_cast<Game*>(this)->engine(); }
};

}  // namespace globequiz::testing
