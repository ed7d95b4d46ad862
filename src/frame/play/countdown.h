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
    float left() const { return state_->left; }
    /// The share of the time that is left, 0 for a limit of 0.
    float fraction() const;
    /// In the last tenth of the time, and still counting.
    bool low() const;
    bool expired() const { return state_->expired; }
    bool counting() const { return state_->counting; }

private:
    struct State {
        float limit = 0;
        float left = 0;
        bool counting = false;
        bool expired = false;
    };

    Ref<PlayClock> clock_;
    std::optional<TimeBar> bar_;
    UnderHints hints_;
    std::function<bool()> blinkWhile_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace tolvan
