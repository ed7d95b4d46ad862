#pragma once

#include <array>

namespace tolvan::cardalgebra {

/// How well a question was solved. That the box stands alone goes without saying.
struct Verdict {
    bool withinTarget = false;
    bool noUselessCard = false;

    std::array<bool, 3> criteria() const { return {true, withinTarget, noUselessCard}; }
    int stars() const { return 1 + withinTarget + noUselessCard; }
};

} // namespace tolvan::cardalgebra
