#pragma once

#include "engine/base/color.h"
#include "engine/scene/object.h"
#include "engine/tween/ease.h"

namespace tolvan {

class CanvasGroup;
class Graphic;
class Image;
struct RunningTween;

/// A running change of a value. Dropping the handle leaves it running.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<RunningTween> tween) : tween_(std::move(tween)) {}

    bool running() const;
    /// Leaves the value where it is and skips the completion callback.
    void kill() const;
    Wait operator co_await() const;

private:
    std::weak_ptr<RunningTween> tween_;
};

/// Tweens run on scaled time, take their start value when their delay ends and land exactly on their
/// target. One of no length and no delay applies at once. They go on while their object is inactive and
/// die with it. Two on one value run side by side, and the later one wins.
namespace tween {

inline constexpr int forever = -1;

/// Written in place: `tween::scale(star, 1, 0.5f, {.delay = 1, .ease = Ease::OutBounce})`.
struct Options {
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    /// Every second loop runs backwards.
    bool yoyo = false;
    /// Runs on even while game time stands still.
    bool realTime = false;
    /// Called on completion, provided the tweened object still exists.
    std::function<void()> then{};
};

/// Sets the value for a progress from 0 to 1.
using Apply = std::function<void(float progress)>;

/// The general form: `begin` runs when the delay ends, notes the start value and returns the setter.
Tween run(Object& owner, float duration, std::function<Apply()> begin, Options options = {});

/// Tweens a field of `owner` or of one of its components.
template <class T>
Tween to(Object& owner, T& field, std::type_identity_t<T> target, float duration, Options options = {}) {
    const auto begin = [&field, target]() -> Apply {
        return [&field, target, from = field](float t) { field = t == 1 ? target : mix(from, target, t); };
    };
    return run(owner, duration, begin, std::move(options));
}

Tween fade(CanvasGroup& group, float alpha, float duration, Options options = {});
Tween fade(Graphic& graphic, float alpha, float duration, Options options = {});
Tween color(Graphic& graphic, Color target, float duration, Options options = {});
Tween fill(Image& image, float amount, float duration, Options options = {});

/// Moves are of `Object::position`, which is measured from the anchors.
Tween move(Object& object, Vec2 target, float duration, Options options = {});
Tween moveX(Object& object, float x, float duration, Options options = {});
Tween moveY(Object& object, float y, float duration, Options options = {});
Tween scale(Object& object, float factor, float duration, Options options = {});
Tween scale(Object& object, Vec3 target, float duration, Options options = {});
Tween resize(Object& object, Vec2 sizeDelta, float duration, Options options = {});
/// Turns about z to an angle, which may lie beyond a full turn.
Tween rotate(Object& object, float degrees, float duration, Options options = {});
Tween rotateBy(Object& object, float degrees, float duration, Options options = {});

/// Moves to `target` in `jumps` arcs of that height.
Tween jump(Object& object, Vec2 target, float height, int jumps, float duration, Options options = {});
/// Swings out by `amount` and back, ever less, `swings` times; ends where it began.
Tween punchScale(Object& object, float amount, float duration, int swings = 3, Options options = {});
Tween punchPosition(Object& object, Vec2 amount, float duration, int swings = 3, Options options = {});
/// Trembles by up to `strength` on each axis, ever less; ends where it began.
Tween shake(Object& object, Vec2 strength, float duration, int vibrations = 10, Options options = {});

/// Runs steps one after another; each starts a tween when its turn comes.
Tween sequence(Object& owner, std::vector<std::function<Tween()>> steps, int loops = 1);

/// Kills every tween of the object and of its components.
void killAll(const Object& object);

} // namespace tween
} // namespace tolvan
