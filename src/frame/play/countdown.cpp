#include "frame/play/countdown.h"

namespace tolvan {

Countdown::Countdown(Parts parts)
    : clock_(parts.clock), bar_(std::move(parts.bar)), hints_(parts.hints),
      blinkWhile_(std::move(parts.blinkWhile)) {}

void Countdown::start(float seconds) {
    *state_ = {.limit = seconds, .left = seconds, .counting = true, .expired = false};
    if (bar_)
        bar_->show(fraction());
}

bool Countdown::tick() {
    State& state = *state_;
    if (!state.counting)
        return false;
    state.left = std::max(state.left - clock_->delta(hints_), 0.f);
    if (bar_)
        bar_->show(fraction());
    if (state.left <= 0) {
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
    return state_->counting && fraction() < 0.1f;
}

} // namespace tolvan
