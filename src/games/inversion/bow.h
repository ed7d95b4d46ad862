#pragma once

#include "games/inversion/balloon_release.h"

namespace tolvan::inversion {

/// The tag of the wall at which an arrow's flight ends.
inline constexpr const char* edgeTag = "Edge";

/// Flies to the left while the game runs.
class MoveArrow : public Component {
public:
    MoveArrow(BalloonRelease& release, float speed) : release_(release), Speed(speed) {}

    /// It has passed through a balloon in play.
    Event<BalloonModal&> onPierced;
    Event<> onLeftPlayArea;

protected:
    void onActivate() override;
    void update() override;

private:
    Ref<BalloonRelease> release_;
    /// Canvas units a frame.
    float Speed;
};

/// Turns a balloon's badge into a bow at its centre, and draws the bow.
Task BowImageAnimation(Ref<Object> badge);
/// Puts the drawn bow away and lets its arrow go.
MoveArrow& loose(Object& bow, BalloonRelease& release);

} // namespace tolvan::inversion
