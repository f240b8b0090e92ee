// The speaker's square wave through SDL audio, queued so that playing never blocks.
#pragma once

#include <SDL.h>
#include <chrono>

namespace platform::sdl {

class TonePlayer {
public:
    TonePlayer() = default;
    TonePlayer(const TonePlayer&) = delete;
    TonePlayer& operator=(const TonePlayer&) = delete;
    ~TonePlayer() { Close(); }

    // Queues the tone and returns at once; silent without a sound device.
    void Play(int frequency, std::chrono::microseconds duration);
    // Lets the sound device go once the queue has stayed empty for a while, so that an idle
    // program keeps no audio thread busy.
    void CloseWhenIdle();
    bool IsOpen() const { return Device != 0; }
    void Close();

private:
    bool Open();

    SDL_AudioDeviceID Device = 0;
    int SampleRate = 0;
    bool Unavailable = false; // opening failed once: no retry on every click
    std::chrono::steady_clock::time_point DrainedSince;
    bool Drained = true;
};

} // namespace platform::sdl
