#include "frontend/sdl_sound.h"

#include <algorithm>
#include <cstring>

namespace globequiz::frontend {

namespace {

// At most this many effects sound at once; a new one beyond takes the oldest's place.
constexpr std::size_t kVoices = 8;

}  // namespace

std::optional<SdlSound::Effects> SdlSound::load(const std::filesystem::path& assets_folder,
                                                std::string& error) {
    // A file cut short is damaged, not a shorter sound.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "verystrict");
    Effects effects;
    for (std::size_t i = 0; i < kEffects.size(); ++i) {
        const std::filesystem::path file =
            assets_folder / "sounds" / (std::string(effect_name(kEffects[i])) + ".wav");
        SDL_AudioSpec format{};
        Uint8* data = nullptr;
        Uint32 length = 0;
        if (!SDL_LoadWAV(file.string().c_str(), &format, &data, &length)) {
            error = file.string() + ": is not a sound that can be read (" + SDL_GetError() + ")";
            return std::nullopt;
        }
        // Whatever the file's format, the mixer takes mono 16-bit samples at its own rate.
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_S16SYS, 1,
                              kRate) < 0) {
            SDL_FreeWAV(data);
            error = file.string() + ": holds sound in a form that cannot be played (" +
                    SDL_GetError() + ")";
            return std::nullopt;
        }
        std::vector<Uint8> buffer(static_cast<std::size_t>(length) *
                                  static_cast<std::size_t>(std::max(1, cvt.len_mult)));
        std::memcpy(buffer.data(), data, length);
        SDL_FreeWAV(data);
        cvt.buf = buffer.data();
        cvt.len = static_cast<int>(length);
        if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
            error = file.string() + ": cannot be converted for playing (" + SDL_GetError() + ")";
            return std::nullopt;
        }
        const std::size_t bytes = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : length;
        std::vector<std::int16_t>& samples = effects.samples[i];
        samples.resize(bytes / sizeof(std::int16_t));
        std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(std::int16_t));
        if (samples.empty()) {
            error = file.string() + ": holds no sound";
            return std::nullopt;
        }
    }
    return effects;
}

std::unique_ptr<SdlSound> SdlSound::open(Effects effects, std::string& error) {
    std::unique_ptr<SdlSound> sound(new SdlSound(std::move(effects)));
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = std::string("no sound: ") + SDL_GetError();
            return nullptr;
        }
        sound->started_subsystem_ = true;
    }
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;  // about 23 ms: an effect starts with the frame that asks for it
    want.callback = &SdlSound::callback;
    want.userdata = sound.get();
    SDL_AudioSpec got{};
    // No change allowed: SDL converts for a device that wants another format.
    sound->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
    if (sound->device_ == 0) {
        error = std::string("no sound: ") + SDL_GetError();
        return nullptr;
    }
    sound->voices_.reserve(kVoices);
    sound->sum_.reserve(got.samples);
    SDL_PauseAudioDevice(sound->device_, 0);
    return sound;
}

SdlSound::~SdlSound() {
    if (device_ != 0)
        SDL_CloseAudioDevice(device_);
    if (started_subsystem_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSound::play(Effect effect, Millis delay) {
    const auto index = static_cast<std::size_t>(
        std::find(kEffects.begin(), kEffects.end(), effect) - kEffects.begin());
    Voice voice{&effects_.samples[index], 0,
                static_cast<std::size_t>(std::max<Millis>(0, delay) * kRate / 1000)};
    SDL_LockAudioDevice(device_);
    if (voices_.size() >= kVoices)
        voices_.erase(voices_.begin());
    voices_.push_back(voice);
    SDL_UnlockAudioDevice(device_);
}

void SdlSound::silence(bool on) {
    SDL_LockAudioDevice(device_);
    voices_.clear();
    SDL_UnlockAudioDevice(device_);
    SDL_PauseAudioDevice(device_, on ? 1 : 0);
}

void SdlSound::callback(void* self, Uint8* stream, int length) {
    static_cast<SdlSound*>(self)->mix(reinterpret_cast<std::int16_t*>(stream),
                                      static_cast<std::size_t>(length) / sizeof(std::int16_t));
}

void SdlSound::mix(std::int16_t* out, std::size_t samples) {
    // Sized once: the device asks for the same amount each time.
    sum_.assign(samples, 0);
    std::vector<int>& sum = sum_;
    for (Voice& v : voices_) {
        std::size_t i = std::min(v.wait, samples);
        v.wait -= i;
        for (; i < samples && v.at < v.samples->size(); ++i, ++v.at)
            sum[i] += (*v.samples)[v.at];
    }
    std::erase_if(voices_, [](const Voice& v) { return v.wait == 0 && v.at >= v.samples->size(); });
    for (std::size_t i = 0; i < samples; ++i)
        out[i] = static_cast<std::int16_t>(std::clamp(sum[i], -32768, 32767));
}

}  // namespace globequiz::frontend
