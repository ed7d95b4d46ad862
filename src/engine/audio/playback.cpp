/*
 * Renders one sound into the output, or lets its time pass unheard. `position_` counts frames at
 * the sound's own rate, and `settlePosition` decides before each output frame whether to read on,
 * loop, wait or stop. Changes of volume and state go through `gain_`, which moves in small steps
 * to avoid clicks.
 */
#include "engine/audio/playback.h"

#include <algorithm>
#include <cmath>

namespace tolvan {
namespace {

constexpr float rampSeconds = 0.008f;
// A full swing between 0 and 1 takes 0.008 seconds.
constexpr float gainStep = 1 / (rampSeconds * Playback::outputRate);

/// A Catmull-Rom curve through the four nearest frames: straight lines make low-rate speech hiss.
float valueAt(const Samples& samples, double position, int channel, bool loop) {
    const auto frames = static_cast<std::ptrdiff_t>(samples.frames());
    const auto frame = static_cast<std::ptrdiff_t>(position);
    const auto at = [&](std::ptrdiff_t index) -> float {
        // Neighbours past an edge wrap round in a loop, so of 100 frames index -1 is 99; otherwise
        // the edge frame is repeated.
        if (index < 0 || index >= frames)
            index = loop ? (index + frames) % frames : std::clamp<std::ptrdiff_t>(index, 0, frames - 1);
        return samples.values[index * samples.channels + channel];
    };
    const float a = at(frame - 1), b = at(frame), c = at(frame + 1), d = at(frame + 2);
    const auto t = static_cast<float>(position - frame);
    return (b + t / 2 * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))) / 32768;
}

} // namespace

Playback::Playback(std::shared_ptr<Samples> samples, float volume, bool loop)
    : volume(volume), loop(loop), samples_(std::move(samples)), gain_(volume) {}

bool Playback::settlePosition() {
    const auto frames = static_cast<double>(samples_->frames());
    if (position_ < frames)
        return true;
    if (loop && frames > 0 && !samples_->growing) {
        // Keeps the fraction, so the loop has no jolt: 100.5 of 100 frames becomes 0.5.
        position_ = std::fmod(position_, frames);
        return true;
    }
    // A clip still growing waits here in the `Playing` state and fades in again once more frames
    // arrive.
    position_ = frames;
    gain_ = 0;
    if (!samples_->growing)
        state = State::Stopped;
    return false;
}

void Playback::mixInto(std::span<float> output) {
    // Keeps `Mp3Stream` from moving the values while they are read.
    const std::lock_guard lock(samples_->mutex);
    const bool playing = state == State::Playing;
    const bool looping = loop;
    const float target = playing ? volume.load() : 0;
    // A sound at half the output rate gets 0.5, so each of its frames spans two of the output's.
    const double stride = static_cast<double>(samples_->rate) / outputRate;
    // `gain_` starts at full volume, so a sound paused or stopped before its first frame would
    // otherwise be heard fading out.
    if (!playing && position_ == 0)
        gain_ = 0;

    for (std::size_t i = 0; i + 1 < output.size() && (playing || gain_ > 0) && settlePosition(); i += 2) {
        gain_ = std::clamp(target, gain_ - gainStep, gain_ + gainStep);
        const float left = valueAt(*samples_, position_, 0, looping);
        const float right = samples_->channels == 2 ? valueAt(*samples_, position_, 1, looping) : left;
        output[i] += left * gain_;
        output[i + 1] += right * gain_;
        position_ += stride;
    }
}

void Playback::skip(float seconds) {
    gain_ = 0;
    if (state != State::Playing)
        return;
    position_ += static_cast<double>(seconds) * samples_->rate;
    settlePosition();
}

} // namespace tolvan
