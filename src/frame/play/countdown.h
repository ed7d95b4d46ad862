#pragma once

#include "frame/play/play_clock.h"
#include "frame/play/time_bar.h"

#include <memory>
#include <optional>

namespace tolvan {

/// A time limit counted down on the play clock. It fills a time bar, if it has one, blinks the bar in
/// the last tenth until the level ends or the pause panel opens, and says once that the time has run
/// out.
class Countdown {
public:
    struct Parts {
        PlayClock& clock;
        std::optional<TimeBar> bar{};
        UnderHints hints = UnderHints::Stop;
        /// The blink also stops when this no longer holds.
        std::function<bool()> blinkWhile = [] { return true; };
        /// The time left is the limit less the time used so far, rather than what was left less this
        /// frame's time. The two round differently.
        bool fromTimeUsed = false;
        /// The time is low in its last so many seconds, rather than in its last tenth.
        std::optional<float> lowBelowSeconds{};
        /// Counts whole seconds, as a child reads them off a clock: each second is taken off as it
        /// begins and then runs to its end in real time, under the pause as well. The next second begins,
        /// and the time runs out, in the first frame after it in which the clock runs.
        bool wholeSeconds = false;
    };

    explicit Countdown(Parts parts);

    /// Starts counting `seconds` down from the full bar.
    void start(float seconds);
    /// Counts this frame's play time off and shows what is left. Call it once a frame from the game's
    /// update while the rules let the time run. True in the one call in which the time runs out.
    bool tick();
    /// Freezes the countdown where it stands; a later `tick` does nothing.
    void stop();

    float limit() const { return state_->limit; }
    /// With `wholeSeconds`, less the second under way.
    float left() const { return state_->left; }
    /// The play time counted off since the start.
    float used() const { return state_->used; }
    /// The share of the time that is left, 0 for a limit of 0.
    float fraction() const;
    /// In the last tenth of the time (or below `lowBelowSeconds`), and still counting.
    bool low() const;
    bool expired() const { return state_->expired; }
    bool counting() const { return state_->counting; }

private:
    struct State {
        float limit = 0;
        float left = 0;
        float used = 0;
        bool counting = false;
        bool expired = false;
        /// With `wholeSeconds`, the real time at which the second under way ends.
        std::optional<double> secondEnds{};
    };

    /// Count off this frame's time, and say whether the time has run out.
    bool countDelta();
    bool countWholeSecond();

    Ref<PlayClock> clock_;
    std::optional<TimeBar> bar_;
    UnderHints hints_;
    std::function<bool()> blinkWhile_;
    bool fromTimeUsed_;
    std::optional<float> lowBelowSeconds_;
    bool wholeSeconds_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace tolvan
