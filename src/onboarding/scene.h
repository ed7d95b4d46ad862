#pragma once

#include "engine/scene/scene.h"

namespace tolvan {

/// A welcome, a guided demo of the conversion game, and the sign-up by mobile number.
void buildFirstRunScene(Scene& scene, const std::string& pushApplicationId);

} // namespace tolvan
