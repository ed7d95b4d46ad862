#pragma once

#include "engine/gfx/sprite.h"
#include "engine/scene/object.h"

namespace tolvan {

/// An area's picture in the light of a practice mode; empty for a name that is not known. It is square
/// and meant for `Image::Fit::Cover`; the ground is level over its lowest quarter.
Sprite landscape(std::string_view area, std::string_view mode);

/// The level's landscape, behind everything. It is the green forest at noon until a level names another.
Object& buildBackground(Object& canvas);

/// The six weathers, just in front of the landscape, with the `EffectScript` that picks one.
Object& buildWeather(Object& canvas);

} // namespace tolvan
