#pragma once

namespace tolvan {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    InOutSine,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
};

/// The progress at time `t` from 0 to 1. It is exactly 0 and 1 at the ends and may overshoot between.
float eased(Ease ease, float t);

} // namespace tolvan
