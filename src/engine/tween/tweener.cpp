/*
 * Keeps the running tweens and moves them on once a frame. `run` packs delay, loops and easing
 * into one `advance` function, and `sequence` packs a list of steps into another, so
 * `Tweener::step` needs to know nothing of either. The list owns the tweens while handles hold
 * weak pointers, which simply find nothing once a tween is gone. Ending a tween just sets a flag;
 * the list is cleared of ended ones after each pass.
 */
#include "engine/tween/tweener.h"

#include "engine/scene/time.h"

#include <cmath>

namespace tolvan {

bool Tween::running() const {
    const auto tween = tween_.lock();
    return tween && tween->alive();
}

void Tween::kill() const {
    if (const auto tween = tween_.lock()) {
        tween->ended = true;
        // For a sequence this also stops the step in progress, and so on down through nested
        // sequences.
        tween->step.kill();
    }
}

Wait Tween::operator co_await() const {
    // The condition holds its own copy of the handle, so the awaited one may be a temporary.
    return until([handle = *this] { return !handle.running(); });
}

Tween Tweener::add(std::shared_ptr<RunningTween> tween) {
    return Tween(tweens_.emplace_back(std::move(tween)));
}

void Tweener::killAll(const Object& object) {
    for (const auto& tween : tweens_)
        if (tween->owner.get() == &object)
            Tween(tween).kill();
}

void Tweener::step() {
    // Callbacks may add tweens during the pass, which can move the vector's storage, hence the
    // index. The count is taken beforehand, so new ones wait for the next frame.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        RunningTween& tween = *tweens_[i];
        const float seconds = tween.realTime ? Time::step : gameTime().delta();
        if (!tween.alive() || seconds <= 0)
            continue;
        try {
            // The flag is set before `then` runs, so the callback sees the tween as finished. If
            // the tween was killed during its own `advance`, the flag is already set and `then` is
            // skipped.
            if (!tween.advance(seconds) && !std::exchange(tween.ended, true) && tween.then)
                tween.then();
        } catch (const std::exception& error) {
            // A tween that throws is ended, so that it does not fail again every frame, and the
            // others carry on.
            tween.ended = true;
            reportFailure(error.what());
        }
    }
    std::erase_if(tweens_, [](const auto& tween) { return !tween->alive(); });
}

namespace tween {

Tween run(Object& owner, float duration, std::function<Apply()> begin, Options options) {
    if (!(duration > 0) && !(options.delay > 0)) {
        begin()(1);
        if (options.then)
            options.then();
        return {};
    }
    // Taken out first, so that the copy of the options inside `advance` does not hold the callback
    // too.
    auto then = std::exchange(options.then, {});
    // Time counts up from minus the delay, so one number serves both phases. The slack lets
    // rounded frame times that fall just short still count as arrived.
    auto advance = [=, apply = Apply(), elapsed = -double{options.delay}](float seconds) mutable {
        constexpr double slack = 1e-5;
        elapsed += seconds;
        if (elapsed + slack < 0)
            return true;
        // `begin` runs once, so all loops share one start value.
        if (!apply)
            apply = begin();
        if (!(duration > 0) || (options.loops != forever && elapsed + slack >= duration * options.loops)) {
            // An even number of yoyo loops ends on the way back, at the start value.
            apply(options.yoyo && options.loops % 2 == 0 ? 0 : 1);
            return false;
        }
        // A yoyo counts from 0 to 2 and folds the second half back: 1.25 turns become a progress
        // of 0.75.
        const auto turns = static_cast<float>(std::fmod(elapsed / duration, options.yoyo ? 2 : 1));
        apply(eased(options.ease, turns > 1 ? 2 - turns : turns));
        return true;
    };
    return Tweener::current().add(std::make_shared<RunningTween>(owner, std::move(advance), std::move(then),
                                                                 Tween(), options.realTime));
}

Tween sequence(Object& owner, std::vector<std::function<Tween()>> steps, int loops) {
    const auto tween = std::make_shared<RunningTween>(owner, nullptr);
    // The function lives inside the tween it refers to. A reference to `step` is enough, whereas a
    // captured shared pointer would keep the tween alive for good.
    tween->advance = [&current = tween->step, steps, loops, taken = std::size_t{0}](float) mutable {
        // At most one round a frame, in case every step applies at once.
        for (std::size_t tried = 0; tried < steps.size() && !current.running(); ++tried) {
            // This is reached when no step is running, so the last step has finished. Three steps
            // in two loops end at `taken` = 6.
            if (loops != forever && taken == steps.size() * loops)
                return false;
            current = steps[taken++ % steps.size()]();
        }
        return !steps.empty();
    };
    // Starts the first step now and not a frame later.
    tween->advance(0);
    return Tweener::current().add(tween);
}

void killAll(const Object& object) {
    Tweener::current().killAll(object);
}

} // namespace tween
} // namespace tolvan
