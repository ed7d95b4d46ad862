#pragma once

#include "engine/audio/audio_clip.h"
#include "frame/play/counters.h"

namespace tolvan::agility {

/// The lives. Its object carries the frame's `Hearts`.
class HealthHandler : public Component {
public:
    AudioClip lossClip;

    void setUpTheHealthBar(int livesCount) { hearts().setUp(livesCount); }
    int healthCount() const { return hearts().left(); }
    /// Takes a heart, if the level has any. Taking the last one loses the level.
    void ReduceOneHealth();

private:
    Hearts& hearts() const { return object().get<Hearts>(); }
};

} // namespace tolvan::agility
