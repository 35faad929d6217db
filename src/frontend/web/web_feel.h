#pragma once

#include "frontend/sound_cues.h"

namespace globequiz::frontend::web {

// The browser's side of the game's effects: each goes to the sound output (SDL's Web Audio
// backend; null when it could not start), and a wrong answer and a medal also vibrate the
// phone where the browser offers navigator.vibrate, a short pulse and a double one. The
// host asks for none of them while the sound switch is off or the page is hidden.
class WebFeel final : public SoundOutput {
  public:
    void set_sound(SoundOutput* sound) { sound_ = sound; }
    void play(Effect effect, Millis delay = 0) override;
    void silence(bool on) override;

  private:
    SoundOutput* sound_ = nullptr;
};

}  // namespace globequiz::frontend::web
