#pragma once

#include "engine/base/random.h"

#include <string>
#include <vector>

namespace tolvan {

/// Up to `mostPieces` of the pieces, drawn one after another at random and joined.
std::string randomText(Random& random, const std::vector<std::string>& pieces, int mostPieces);

} // namespace tolvan
