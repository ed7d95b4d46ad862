#pragma once

#include "games/estimation/content.h"

namespace tolvan::estimation {

enum class Grade { Bullseye, Nice, Wrong };
enum class Mark { Large, Middle, Small, Hidden };

/// `place` is measured in points from the bottom one. Half-way between two, the lower wins.
int nearestPoint(float place);

/// At most one point off is a bullseye, and at most three is nice.
Grade gradeOf(int chosen, int right);

/// How a point is drawn. Large marks carry the labels.
Mark markOf(int index, const Marker_graps& gaps);

} // namespace tolvan::estimation
