#pragma once

#include "games/inversion/content.h"

namespace tolvan::inversion {

/// Whether any of the pairs holds both words. A word may have several opposites.
bool areOpposites(const std::vector<pairs>& listed, std::string_view word, std::string_view other);

} // namespace tolvan::inversion
