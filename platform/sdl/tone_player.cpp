// A square wave written into the device's queue; the device opens on the first tone.
#include "platform/sdl/tone_player.h"

#include <cmath>
#include <vector>

namespace platform::sdl {

namespace {
constexpr Sint16 Amplitude = 6000;
constexpr auto IdleBeforeClosing = std::chrono::seconds(2);
} // namespace

bool TonePlayer::Open() {
    if (device != 0) {
        return true;
    }
    if (unavailable) {
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        unavailable = true;
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = 22050;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 512;
    SDL_AudioSpec obtained{};
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        unavailable = true;
        return false;
    }
    sampleRate = obtained.freq;
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void TonePlayer::Play(int frequency, std::chrono::microseconds duration) {
    if (frequency <= 0 || duration.count() <= 0 || !Open() || frequency * 2 > sampleRate) {
        return;
    }
    auto count = static_cast<std::size_t>(duration.count() * sampleRate / 1000000);
    std::vector<Sint16> samples(count);
    // Every tone starts on a rising edge, as the speaker's did when it was switched on.
    double phase = 0.0;
    double step = static_cast<double>(frequency) / sampleRate;
    for (Sint16& sample : samples) {
        sample = phase < 0.5 ? Amplitude : static_cast<Sint16>(-Amplitude);
        phase = std::fmod(phase + step, 1.0);
    }
    SDL_QueueAudio(device, samples.data(), static_cast<Uint32>(samples.size() * sizeof(Sint16)));
    drained = false;
}

void TonePlayer::CloseWhenIdle() {
    if (device == 0) {
        return;
    }
    auto now = std::chrono::steady_clock::now();
    if (SDL_GetQueuedAudioSize(device) != 0) {
        drained = false;
        return;
    }
    if (!drained) {
        drained = true;
        drainedSince = now;
    } else if (now - drainedSince > IdleBeforeClosing) {
        Close();
    }
}

void TonePlayer::Close() {
    if (device != 0) {
        SDL_CloseAudioDevice(device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        device = 0;
    }
    drained = true;
}

} // namespace platform::sdl
