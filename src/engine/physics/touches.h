#pragma once

#include "engine/physics/collider.h"

#include <array>
#include <map>
#include <span>
#include <tuple>

namespace tolvan {

/// Remembers which colliders touch, and raises their events. Box2D's own contacts would not do: it makes
/// none without a dynamic body, and starts them afresh whenever a shape changes its size.
class Touches {
public:
    /// `colliders` are the live ones, in the order of their activation.
    void report(std::span<Collider* const> colliders);

private:
    enum class Phase { Begin, Stay, End };

    struct Side {
        /// Whether the collider has been live all the time since the touch was found.
        bool present() const { return collider && collider->stint() == stint; }

        Ref<Collider> collider;
        long stint = 0;
        /// What the opposite side is told.
        Contact contact;
    };

    struct Touch {
        std::array<Side, 2> sides;
        bool trigger = false;
    };

    /// Both stints, and whether it is a trigger's touch.
    using Key = std::tuple<long, long, bool>;

    static std::map<Key, Touch> find(std::span<Collider* const> colliders);
    static void raise(const Touch& touch, Phase phase);

    std::map<Key, Touch> begun_;
};

} // namespace tolvan
