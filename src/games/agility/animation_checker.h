#pragma once

#include "engine/scene/object.h"

namespace tolvan::agility {

/// On the landing zone: brings up the win page once the plane has touched down.
class AnimationChecker : public Component {
public:
    Ref<Object> EndGame;
    /// The parked plane, which stays in the landscape behind the closing dialogue.
    Ref<Object> plane;

protected:
    void onActivate() override;
    void update() override;
};

/// Gives an object a landing pad, and the clip of a plane that comes down on it. In canvas units.
AnimationChecker& buildLandingZone(Object& zone);

/// A picture of the pad, with the place where the plane stands on it at the object's origin.
Object& addPad(Object& parent);

} // namespace tolvan::agility
