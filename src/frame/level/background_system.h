#pragma once

#include "engine/gfx/sprite.h"

#include <vector>

namespace tolvan {

/// One area's pictures, by practice mode.
struct _BackgroudImages {
    Sprite m_introductionbg;
    Sprite m_learningbg;
    Sprite m_practicebg;
};

/// The pictures that can stand behind a level.
struct BackgroundSystem {
    /// The eight landscapes: morning for an introduction, noon for learning and dusk for practice.
    static BackgroundSystem shipped();

    /// Names are compared exactly; an unknown area or mode gives an empty sprite.
    Sprite picture(std::string_view area, std::string_view mode) const;

    /// One row for each area, from "green_forest" to "thundra".
    std::vector<_BackgroudImages> m_backgrounds;
};

} // namespace tolvan
