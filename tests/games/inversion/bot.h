#pragma once

#include "games/bots.h"

namespace tolvan::inversion {

/// A balloon as the child sees it, in window pixels.
struct SeenBalloon {
    std::string name;
    Rect rect;
    bool blue = false;
    std::string word{};
    /// "shrink", "snow", "blast", "bow" or nothing.
    std::string power{};
};

/// The balloons whose words can be read, oldest first.
std::vector<SeenBalloon> balloonsIn(const LevelPlayer& player);
/// The balloon of the other colour that the level pairs with this one, if it is in view.
std::optional<SeenBalloon> partnerOf(const LevelPlayer& player, const Json& level,
                                     const SeenBalloon& balloon);
void tapBoth(LevelPlayer& player, const SeenBalloon& first, const SeenBalloon& second);
/// Waits for a pair and pops the oldest. Does nothing once the level has ended.
void popPair(LevelPlayer& player, const Json& level);

} // namespace tolvan::inversion
