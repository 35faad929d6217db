#pragma once

#include <array>
#include <string_view>

namespace globequiz {

// A dialog the engine shows over the screen on show, which holds that screen still until it
// closes. The layout file names the piece that holds each overlay's pieces (its `overlay`
// field); traces and the layout spell an overlay by overlay_name().
enum class Overlay {
    none,
    leave_game,  // "Leave this game?" over the game screen
};

inline constexpr std::array kOverlays{Overlay::leave_game};

constexpr std::string_view overlay_name(Overlay overlay) {
    switch (overlay) {
        case Overlay::leave_game:
            return "leave_game";
        case Overlay::none:
            break;
    }
    return "none";
}

}  // namespace globequiz
