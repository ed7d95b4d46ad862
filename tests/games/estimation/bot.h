#pragma once

#include "games/bots.h"

namespace tolvan::estimation {

/// The pixel beside a place on a section's line, counted in points from the bottom.
Vec2 besidePoint(const LevelPlayer& player, const Json& section, float place);

/// Waits for a section's question, lets the marker go at a place, and waits for the grade to show.
void answerAt(LevelPlayer& player, const Json& section, float place);

} // namespace tolvan::estimation
