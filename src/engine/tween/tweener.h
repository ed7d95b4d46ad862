#pragma once

#include "engine/base/current.h"
#include "engine/tween/tween.h"

namespace tolvan {

struct RunningTween {
    bool alive() const { return !ended && owner; }

    Ref<Object> owner;
    /// Moves on by some seconds and says whether there is more to do.
    std::function<bool(float seconds)> advance;
    std::function<void()> then{};
    /// A sequence's current step, which dies with it.
    Tween step{};
    bool realTime = false;
    bool ended = false;
};

/// Steps every tween once a frame, oldest first.
class Tweener : public Current<Tweener> {
public:
    Tween add(std::shared_ptr<RunningTween> tween);
    void killAll(const Object& object);
    void step();

private:
    std::vector<std::shared_ptr<RunningTween>> tweens_;
};

} // namespace tolvan
