#pragma once

#include "engine/scene/object.h"

namespace tolvan::agility {

/// A ladder on which a small plane climbs one rung for each right answer.
class ProgressLineSpawner : public Component {
public:
    struct Parts {
        /// The ladder proper, which is scaled so that a perfect flight ends at the top of its parent.
        Object& plParent;
        Object& shuttleIcon;
    };

    explicit ProgressLineSpawner(const Parts& parts)
        : plParent(parts.plParent), shuttleIcon(parts.shuttleIcon) {}

    void setUp(int questions);
    void moveAiroplane();

private:
    void SpwanAProgressBar();

    Ref<Object> plParent;
    Ref<Object> shuttleIcon;

    int mostRungs_ = 0;
    int climbs_ = 0;
    /// The climb for one answer.
    float move = 0;
};

/// Dresses an upright rectangle as the ladder's track.
ProgressLineSpawner& buildLadder(Object& track);

} // namespace tolvan::agility
