#pragma once

#include "engine/scene/object.h"

namespace tolvan::agility {

class AgilityGameManager;

/// On the landing zone: brings up the win page once the plane has touched down.
class AnimationChecker : public Component {
public:
    struct Parts {
        const AgilityGameManager& game;
        Object& EndGame;
        /// The parked plane, which stays in the landscape behind the closing dialogue.
        Object& plane;
    };

    explicit AnimationChecker(const Parts& parts)
        : game_(parts.game), EndGame(parts.EndGame), plane(parts.plane) {}

protected:
    void onActivate() override;
    void update() override;

private:
    const AgilityGameManager& game_;
    Ref<Object> EndGame;
    Ref<Object> plane;
};

/// Gives an object a landing pad, and the clip of a plane that comes down on it. In canvas units.
AnimationChecker& buildLandingZone(Object& zone, const AnimationChecker::Parts& parts);

/// A picture of the pad, with the place where the plane stands on it at the object's origin.
Object& addPad(Object& parent);

} // namespace tolvan::agility
