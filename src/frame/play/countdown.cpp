#include "frame/play/countdown.h"

#include "engine/scene/time.h"

namespace tolvan {

Countdown::Countdown(Parts parts)
    : clock_(parts.clock), bar_(std::move(parts.bar)), hints_(parts.hints),
      blinkWhile_(std::move(parts.blinkWhile)), fromTimeUsed_(parts.fromTimeUsed),
      lowBelowSeconds_(parts.lowBelowSeconds), wholeSeconds_(parts.wholeSeconds) {}

void Countdown::start(float seconds) {
    *state_ = {.limit = seconds, .left = seconds, .counting = true, .expired = false, .secondEnds = {}};
    if (bar_)
        bar_->show(fraction());
}

bool Countdown::countDelta() {
    State& state = *state_;
    const float delta = clock_->delta(hints_);
    state.used += delta;
    state.left = std::max(fromTimeUsed_ ? state.limit - state.used : state.left - delta, 0.f);
    return state.left <= 0;
}

bool Countdown::countWholeSecond() {
    State& state = *state_;
    // As a wait for real time ends; a hair short of the second must not cost another frame.
    constexpr double slack = 1e-5;
    const double now = gameTime().realNow();
    if (state.secondEnds && now + slack < *state.secondEnds)
        return false;
    state.secondEnds.reset();
    if (!clock_->running(hints_))
        return false;
    if (state.left <= 0)
        return true;
    // A limit of 2.5 shows 1.5, 0.5 and 0, and runs out after three whole seconds.
    state.used += 1;
    state.left = std::max(state.left - 1, 0.f);
    state.secondEnds = now + 1;
    return false;
}

bool Countdown::tick() {
    State& state = *state_;
    if (!state.counting)
        return false;
    const bool ranOut = wholeSeconds_ ? countWholeSecond() : countDelta();
    if (bar_)
        bar_->show(fraction());
    if (ranOut) {
        state.counting = false;
        state.expired = true;
        return true;
    }
    if (low() && bar_) {
        // The blink asks before each warning whether to go on, so it ends when the countdown does.
        bar_->blink->blinkWhile(
            [state = std::weak_ptr<const State>(state_), clock = clock_, goesOn = blinkWhile_] {
                const auto now = state.lock();
                return now && now->counting && clock && !clock->paused() && !clock->levelEnded() && goesOn();
            });
    }
    return false;
}

void Countdown::stop() {
    state_->counting = false;
}

float Countdown::fraction() const {
    return state_->limit > 0 ? state_->left / state_->limit : 0;
}

bool Countdown::low() const {
    return state_->counting && (lowBelowSeconds_ ? state_->left < *lowBelowSeconds_ : fraction() < 0.1f);
}

} // namespace tolvan
