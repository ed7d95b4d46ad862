#pragma once

#include "engine/scene/object.h"

namespace tolvan::conversion {

/// The floor of the fall. It reports the first piece that lands, half a second later.
class MovementStoper : public Component {
public:
    Event<> onStopped;

protected:
    void onActivate() override;

private:
    bool stop = true;
};

/// When time is up, the time bar breaks into pieces that tumble onto the tower.
class TimeOutFall : public Component {
public:
    /// The bar, and the parent of its pieces, which stays inactive until the fall.
    Ref<Object> bar, Progressbar;
    Ref<MovementStoper> collider;

    /// `floorHeight` is in the world.
    void GameOverAnimation(float floorHeight);
    void freeze();
};

TimeOutFall& buildTimeOutFall(Object& hud, Object& bar);

} // namespace tolvan::conversion
