#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frontend/sound_cues.h"

namespace globequiz::frontend {

// The game's effects through SDL's own audio: one output device, the effects decoded once
// into the device's format and mixed in its callback. The same code runs in the browser on
// SDL's Web Audio backend.
class SdlSound final : public SoundOutput {
  public:
    // The samples of every effect, read from `sounds/` under the assets folder. A missing
    // or damaged file is an error naming it.
    struct Effects {
        std::array<std::vector<std::int16_t>, kEffects.size()> samples;
    };
    static std::optional<Effects> load(const std::filesystem::path& assets_folder,
                                       std::string& error);

    // Opens the audio device (starting SDL's audio subsystem when it has not been). On
    // failure, null with the reason in `error`: the game then runs silent.
    static std::unique_ptr<SdlSound> open(Effects effects, std::string& error);
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    void play(Effect effect, Millis delay = 0) override;
    void silence(bool on) override;

    // The device's sample rate: effects are played at this rate, mono, 16-bit.
    static constexpr int kRate = 22050;

  private:
    struct Voice {
        const std::vector<std::int16_t>* samples = nullptr;
        std::size_t at = 0;
        std::size_t wait = 0;  // samples of silence before it starts
    };
    explicit SdlSound(Effects effects) : effects_(std::move(effects)) {}
    static void callback(void* self, Uint8* stream, int length);
    void mix(std::int16_t* out, std::size_t samples);

    Effects effects_;
    SDL_AudioDeviceID device_ = 0;
    bool started_subsystem_ = false;
    std::vector<Voice> voices_;  // under the device's lock
    std::vector<int> sum_;       // the callback's mixing buffer
};

}  // namespace globequiz::frontend
