#pragma once

#include "names/overlays.h"

namespace globequiz {

class Core;

// Start-up defaults (position 1), the two clocks' tick handlers and the foreground handlers.
void install_shell_scripts(Core& engine);

// Holds the game still under a dialog: the sequence stops where it stands and the running
// clocks stop, as when the foreground is lost, and the foreground's coming and going changes
// nothing while it shows. The caller shows the dialog's pieces and attaches its controls.
void hold_game(Core& engine, Overlay overlay);
// Closes the dialog and lets the game go on from where it stood: the clocks that ran start
// again with the part of a second they had left, as on a return to the foreground, and a
// sequence that was playing plays on.
void release_game(Core& engine);
// Closes the dialog and leaves what it held stopped, for a dialog that ends what it held.
void drop_hold(Core& engine);

}  // namespace globequiz
