#include "frontend/web/web_feel.h"

#include <emscripten.h>

namespace globequiz::frontend::web {

namespace {

// Pulses in milliseconds, after `delay`: one (a wrong answer) or on, off, on (a medal).
// Browsers refuse to vibrate (and say so on the console) for a page the player has not
// touched yet, and there is nothing to stop then either.
EM_JS(void, vibrate, (int delay, int on, int off, int again), {
    if (typeof navigator === 'undefined' || typeof navigator.vibrate !== 'function' ||
        (navigator.userActivation && !navigator.userActivation.hasBeenActive))
        return;
    const pattern = again > 0 ? [on, off, again] : on;
    const go = () => { try { navigator.vibrate(pattern); } catch (e) {} };
    if (delay > 0)
        setTimeout(go, delay);
    else
        go();
});

EM_JS(void, stop_vibrating, (), {
    if (typeof navigator !== 'undefined' && typeof navigator.vibrate === 'function' &&
        !(navigator.userActivation && !navigator.userActivation.hasBeenActive))
        try { navigator.vibrate(0); } catch (e) {}
});

}  // namespace

void WebFeel::play(Effect effect, Millis delay) {
    if (sound_)
        sound_->play(effect, delay);
    if (effect == Effect::wrong)
        vibrate(static_cast<int>(delay), 60, 0, 0);
    else if (effect == Effect::medal)
        vibrate(static_cast<int>(delay), 80, 60, 80);
}

void WebFeel::silence(bool on) {
    if (sound_)
        sound_->silence(on);
    if (on)
        stop_vibrating();
}

}  // namespace globequiz::frontend::web
