#pragma once

#include "frame/play/play_clock.h"

namespace tolvan::tapping {

/// Whether play stands still: the timer, the bubbles and every fish. It does before the first section
/// is in play and from the end of the level, while the play clock stands, and for a moment after a
/// hint. The rules say when play runs; the fish, which are built before the rules, ask this.
class Stillness : public Component {
public:
    struct Parts {
        PlayClock& clock;
    };

    explicit Stillness(const Parts& parts) : clock_(parts.clock) {}

    bool holds() const { return !running_ || !clock_->running() || resuming_.running(); }
    /// The fish move before the rules in each frame, and the rules end the level in the frame after the
    /// one in which the time ran out, so the fish stop as soon as it has.
    bool holdsFish() const { return holds() || timeUp_; }

    /// From the first section's start to the end of the level.
    void setRunning(bool running) { running_ = running; }
    void timeRanOut() { timeUp_ = true; }
    /// Play goes on 0.2 s after a hint has closed.
    void afterHint() {
        resuming_ = callAfter(0.2f, [] {});
    }

private:
    Ref<const PlayClock> clock_;
    bool running_ = false;
    bool timeUp_ = false;
    TaskHandle resuming_;
};

} // namespace tolvan::tapping
