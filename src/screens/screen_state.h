#pragma once

namespace globequiz {

// The splash screen's fields.
struct SplashState {
    int backnum = 0;      // background picture chosen at loading stage 1 (1-8)
    int changecount = 0;  // tile changes made by the splash animation
    int changetile = 0;   // tile of the current change (1-10)
    int changenumx = 0;   // decides a landmark tile's picture kind
    int changenum = 0;    // picture drawn for the current change
};

}  // namespace globequiz
