/*
 * Tells whether play time runs, and builds waits and an input check on that answer. paused() and
 * hintOpen() ask the pause panel and the hint controller anew at each call, and running() joins
 * the two. The waits and InputGate poll these functions and keep no copy of the state, so a change
 * takes effect at the next poll.
 */
#include "frame/play/play_clock.h"

#include "engine/scene/time.h"
#include "engine/ui/widgets.h"
#include "frame/hints/hint_controller.h"
#include "frame/level/level_flow.h"
#include "frame/level/pause_ui.h"

namespace tolvan {

PlayClock::PlayClock(Parts parts) : pause_(parts.pause), hints_(parts.hints), level_(parts.level) {}

bool PlayClock::paused() const {
    return pause_ && pause_->live();
}

bool PlayClock::hintOpen() const {
    return hints_ && hints_->isOpen();
}

bool PlayClock::levelEnded() const {
    return level_ && level_->ended();
}

bool PlayClock::running(UnderHints hints) const {
    // A pause stops the clock in both modes; `RunOn` only leaves the hint out of account.
    return !paused() && (hints == UnderHints::RunOn || !hintOpen());
}

float PlayClock::delta(UnderHints hints) const {
    return running(hints) ? gameTime().delta() : 0;
}

Wait PlayClock::untilResumed() const {
    // The condition holds a Ref instead of `this`, so that a wait ends when the clock is
    // destroyed. The other waits do the same.
    return until([self = Ref<const PlayClock>(*this)] { return !self || !self->paused(); });
}

Wait PlayClock::untilRunning(UnderHints hints) const {
    return until([self = Ref<const PlayClock>(*this), hints] { return !self || self->running(hints); });
}

Wait PlayClock::untilHintClosed() const {
    return until([self = Ref<const PlayClock>(*this)] { return !self || !self->hintOpen(); });
}

Wait PlayClock::seconds(float duration, UnderHints hints) const {
    // Counted from the next frame on, as scaled waits are.
    const long from = gameTime().frame();
    // The lambda is mutable because `left` is its own countdown: with steps of 0.1, a wait of 0.25
    // goes to 0.15, 0.05 and -0.05, and ends there. While the clock stands, delta() is 0 and the
    // wait grows longer.
    return until([self = Ref<const PlayClock>(*this), hints, from, left = double(duration)]() mutable {
        if (!self)
            return true;
        if (gameTime().frame() > from)
            left -= self->delta(hints);
        // The tolerance keeps a tiny rest from rounding from costing another frame.
        return left <= 1e-5;
    });
}

InputGate::InputGate(Parts parts)
    : clock_(parts.clock), padlock_(parts.padlock), locked_(std::move(parts.locked)),
      refused_(std::move(parts.refused)), hints_(parts.hints), padlockUnderHints_(parts.padlockUnderHints),
      padlockUnderPause_(parts.padlockUnderPause) {}

bool InputGate::accepts() const {
    return clock_->running(hints_) && !locked_() && !refused_();
}

// The padlock flags are separate from `hints_`: a gate that accepts presses under a hint must also
// clear `padlockUnderHints` to keep the padlock away.
void InputGate::lateUpdate() {
    if (padlock_)
        padlock_->setActive((padlockUnderPause_ && clock_->paused()) ||
                            (padlockUnderHints_ && clock_->hintOpen()) || locked_());
}

Object& addPadlock(Object& place) {
    ui::image(place.inactive(), "ui/padlock");
    return place;
}

} // namespace tolvan
