/*
 * Shapes a linear progress by one closed formula per curve; several of the out curves mirror an in
 * curve by working from `left`, the progress still to go.
 */
#include "engine/tween/ease.h"

#include "engine/base/math.h"

#include <cmath>

namespace tolvan {
namespace {

float backIn(float t) {
    constexpr float overshoot = 1.70158f;
    return t * t * ((overshoot + 1) * t - overshoot);
}

/// A fall and three rebounds, each a parabola a quarter as high as the one before.
float bounceOut(float t) {
    // The scale puts the landings, where the result is 1, at x = 1, 2, 2.5 and 2.75. Midway
    // through the first rebound, x = 1.5 gives 1 - 0.25 = 0.75.
    const float x = t * 2.75f;
    if (x < 1)
        return x * x;
    const float middle = x < 2 ? 1.5f : x < 2.5f ? 2.25f : 2.625f;
    const float halfWidth = x < 2 ? 0.5f : x < 2.5f ? 0.25f : 0.125f;
    return 1 + (x - middle) * (x - middle) - halfWidth * halfWidth;
}

} // namespace

float eased(Ease ease, float t) {
    // The ends bypass the formulas because not all of them land there: `OutElastic` would give
    // about 1.0005 at 1.
    if (!(t > 0 && t < 1))
        return clamp01(t);
    const float left = 1 - t;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - left * left;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
    case Ease::OutCubic: return 1 - left * left * left;
    case Ease::InOutSine: return (1 - std::cos(pi * t)) / 2;
    case Ease::InBack: return backIn(t);
    case Ease::OutBack: return 1 - backIn(left);
    case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * pi / 0.3f);
    case Ease::OutBounce: return bounceOut(t);
    }
    return t;
}

} // namespace tolvan
