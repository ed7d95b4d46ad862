#pragma once

#include "games/cardalgebra/screen/zididu_box_ui.h"

namespace tolvan::cardalgebra {

/// Of the cloth or the slate under the whole equation.
inline constexpr Vec2 clothSize{1888, 720};

/// Fills an object with wooden planks, with a golden trim along its top or its bottom edge.
void addPlanks(Object& object, Vec2 trimmedEdge);

/// The two halves of the lid, closed, with the logo on them.
void buildSlidePanels(Object& stage, ZididuBoxUI& ui);

/// The stars and the three criteria on a cloth, with the level's last two buttons below.
void buildResultPanel(Object& stage, ZididuBoxUI& ui);

} // namespace tolvan::cardalgebra
