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
    struct Parts {
        Object& bar;
        /// The parent of the bar's pieces, which stays inactive until the fall.
        Object& Progressbar;
        MovementStoper& collider;
    };

    explicit TimeOutFall(const Parts& parts);

    /// The time bar, which stays whole until the fall.
    Object& bar() const { return bar_; }
    MovementStoper& floor() const { return collider; }

    /// `floorHeight` is in the world.
    void GameOverAnimation(float floorHeight);
    void freeze();

private:
    Ref<Object> bar_, Progressbar;
    Ref<MovementStoper> collider;
};

TimeOutFall& buildTimeOutFall(Object& hud, Object& bar);

} // namespace tolvan::conversion
