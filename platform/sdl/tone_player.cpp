// A square wave written into the device's queue; the device opens on the first tone.
#include "platform/sdl/tone_player.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform::sdl {

namespace {
constexpr Sint16 Amplitude = 6000;
constexpr auto IdleBeforeClosing = std::chrono::seconds(2);
} // namespace

bool TonePlayer::Open() {
    if (Device != 0) {
        return true;
    }
    if (Unavailable) {
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Unavailable = true;
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = 22050;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 512;
    SDL_AudioSpec obtained{};
    Device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (Device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        Unavailable = true;
        return false;
    }
    SampleRate = obtained.freq;
    SDL_PauseAudioDevice(Device, 0);
    return true;
}

void TonePlayer::Play(int frequency, std::chrono::microseconds duration) {
    if (frequency <= 0 || duration.count() <= 0 || !Open() || frequency * 2 > SampleRate) {
        return;
    }
    auto left = static_cast<std::size_t>(duration.count() * SampleRate / 1000000);
    // Every tone starts on a rising edge, as the speaker's did when it was switched on.
    double phase = 0.0;
    const double step = static_cast<double>(frequency) / SampleRate;
    // Written a piece at a time into a buffer on the stack: a tone allocates nothing.
    std::array<Sint16, 1024> piece{};
    while (left > 0) {
        const std::size_t count = std::min(left, piece.size());
        for (std::size_t i = 0; i < count; ++i) {
            piece[i] = phase < 0.5 ? Amplitude : static_cast<Sint16>(-Amplitude);
            phase = std::fmod(phase + step, 1.0);
        }
        SDL_QueueAudio(Device, piece.data(), static_cast<Uint32>(count * sizeof(Sint16)));
        left -= count;
    }
    Drained = false;
}

void TonePlayer::CloseWhenIdle() {
    if (Device == 0) {
        return;
    }
    auto now = std::chrono::steady_clock::now();
    if (SDL_GetQueuedAudioSize(Device) != 0) {
        Drained = false;
        return;
    }
    if (!Drained) {
        Drained = true;
        DrainedSince = now;
    } else if (now - DrainedSince > IdleBeforeClosing) {
        Close();
    }
}

void TonePlayer::Close() {
    if (Device != 0) {
        SDL_CloseAudioDevice(Device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        Device = 0;
    }
    Drained = true;
}

} // namespace platform::sdl
