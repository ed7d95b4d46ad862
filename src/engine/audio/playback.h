#pragma once

#include "engine/audio/samples.h"

#include <atomic>
#include <span>

namespace tolvan {

/// One playing of a sound. The main thread steers it through the atomics; the mixer does the rest.
class Playback {
public:
    enum class State { Playing, Paused, Stopped };
    static constexpr int outputRate = 44100;

    Playback(std::shared_ptr<Samples> samples, float volume, bool loop);

    /// Adds the next stretch to interleaved stereo output. Every change of loudness is a short ramp.
    void mixInto(std::span<float> output);
    /// Lets time pass without making any sound.
    void skip(float seconds);
    /// Stopped and faded out.
    bool finished() const { return state == State::Stopped && gain_ == 0; }

    std::atomic<State> state = State::Playing;
    std::atomic<float> volume;
    std::atomic<bool> loop;

private:
    /// Wraps, waits or stops at the end of the sound. False when there is nothing to play just now.
    bool settlePosition();

    std::shared_ptr<Samples> samples_;
    /// In frames of the sound.
    double position_ = 0;
    float gain_;
};

} // namespace tolvan
