/*
 * Builds the ready-made tweens out of `run` and `to`. Each one passes on a `begin` function, which
 * reads the start value once the delay is over and returns a setter that is then called with the
 * progress. Plain fields go through `to`, turns through `turn`, and punches and shakes through
 * `wobble`. The setters hold references to the object or its fields, so each tween is owned by the
 * object whose data it changes.
 */
#include "engine/tween/tween.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

#include <cmath>

namespace tolvan::tween {
namespace {

/// Adds a wobble to a field by its changes alone, so that it leaves no trace even when it overlaps another.
Tween wobble(Object& object, Vec3& field, float duration, std::function<Vec3(float)> offset,
             Options options) {
    // The offsets bring their own swing and fading, so an ease on top would distort their timing.
    options.ease = Ease::Linear;
    const auto begin = [&field, offset]() -> Apply {
        return [&field, offset, rest = field, written = field](float t) mutable {
            // Whatever the field gained since the last write came from elsewhere and moves the
            // resting value. With rest at 10 and 13 written, a field found at 15 makes rest 12.
            rest += field - written;
            // The factor 1 - t lets the swing die away, and at 1 the resting value is written
            // without any rounding left from the offset.
            field = written = t == 1 ? rest : rest + offset(t) * (1 - t);
        };
    };
    return run(object, duration, begin, std::move(options));
}

/// Turns between two angles that are worked out from the one the object has when the tween begins.
Tween turn(Object& object, float duration, std::function<float(float)> target, Options options) {
    // The end angle is worked out here and not at the call, so a delayed turn starts from the
    // angle the object has by then.
    const auto begin = [&object, target]() -> Apply {
        const float from = object.angle();
        return
            [&object, from, end = target(from)](float t) { object.turned(t == 1 ? end : mix(from, end, t)); };
    };
    return run(object, duration, begin, std::move(options));
}

} // namespace

// The tween belongs to the group's object, so `killAll` on that object finds it.
Tween fade(CanvasGroup& group, float alpha, float duration, Options options) {
    return to(group.object(), group.alpha, alpha, duration, std::move(options));
}

Tween fade(Graphic& graphic, float alpha, float duration, Options options) {
    return to(graphic.object(), graphic.color.a, alpha, duration, std::move(options));
}

Tween color(Graphic& graphic, Color target, float duration, Options options) {
    return to(graphic.object(), graphic.color, target, duration, std::move(options));
}

Tween fill(Image& image, float amount, float duration, Options options) {
    return to(image.object(), image.fillAmount, amount, duration, std::move(options));
}

Tween move(Object& object, Vec2 target, float duration, Options options) {
    const auto begin = [&object, target]() -> Apply {
        return [&object, target, from = object.position.xy()](float t) {
            object.at(t == 1 ? target : mix(from, target, t));
        };
    };
    return run(object, duration, begin, std::move(options));
}

Tween moveX(Object& object, float x, float duration, Options options) {
    return to(object, object.position.x, x, duration, std::move(options));
}

Tween moveY(Object& object, float y, float duration, Options options) {
    return to(object, object.position.y, y, duration, std::move(options));
}

// The factor goes to z as well, unlike in `punchScale`, which leaves z alone.
Tween scale(Object& object, float factor, float duration, Options options) {
    return scale(object, {factor, factor, factor}, duration, std::move(options));
}

Tween scale(Object& object, Vec3 target, float duration, Options options) {
    return to(object, object.scale, target, duration, std::move(options));
}

Tween resize(Object& object, Vec2 sizeDelta, float duration, Options options) {
    return to(object, object.sizeDelta, sizeDelta, duration, std::move(options));
}

// The turn runs straight through the numbers and does not look for the shorter way: from 350 to 10
// it goes back by 340 degrees.
Tween rotate(Object& object, float degrees, float duration, Options options) {
    return turn(
        object, duration, [degrees](float) { return degrees; }, std::move(options));
}

// The end is fixed once at the start, so further loops repeat the same span and do not add to it.
Tween rotateBy(Object& object, float degrees, float duration, Options options) {
    return turn(
        object, duration, [degrees](float from) { return from + degrees; }, std::move(options));
}

Tween jump(Object& object, Vec2 target, float height, int jumps, float duration, Options options) {
    // The path is split into arcs by progress, so a linear one gives each jump the same time.
    options.ease = Ease::Linear;
    const auto begin = [=, &object]() -> Apply {
        return [=, &object, from = object.position.xy()](float t) {
            // The fraction is the progress within the current jump. The parabola below peaks at
            // `height` when it is 0.5: with two jumps, t = 0.25 is the top of the first.
            const float arc = std::fmod(t * jumps, 1.f);
            object.at(t == 1 ? target : mix(from, target, t) + Vec2{0, 4 * height * arc * (1 - arc)});
        };
    };
    return run(object, duration, begin, std::move(options));
}

Tween punchScale(Object& object, float amount, float duration, int swings, Options options) {
    // Each swing is half a sine wave, every second one to the other side. With 3 swings the sine
    // peaks at t = 1/6, 1/2 and 5/6, where the fading in `wobble` leaves 5/6, 1/2 and 1/6 of the
    // amount.
    const auto offset = [=](float t) { return Vec3{amount, amount, 0} * std::sin(t * pi * swings); };
    return wobble(object, object.scale, duration, offset, std::move(options));
}

Tween punchPosition(Object& object, Vec2 amount, float duration, int swings, Options options) {
    const auto offset = [=](float t) { return Vec3(amount * std::sin(t * pi * swings)); };
    return wobble(object, object.position, duration, offset, std::move(options));
}

Tween shake(Object& object, Vec2 strength, float duration, int vibrations, Options options) {
    // The axes swing at unrelated rates, which looks random without using up the game's draws.
    const auto offset = [=](float t) {
        const float phase = t * pi * vibrations;
        // The second sine is generally not at zero when t reaches 1; the fading in `wobble` is
        // what brings that axis to rest.
        return Vec3{strength.x * std::sin(phase), strength.y * std::sin(phase * 1.37f)};
    };
    return wobble(object, object.position, duration, offset, std::move(options));
}

} // namespace tolvan::tween
