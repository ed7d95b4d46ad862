#pragma once

#include "engine/audio/audio_clip.h"
#include "frame/play/counters.h"

namespace tolvan::agility {

/// The lives. Its object carries the frame's `Hearts`.
class HealthHandler : public Component {
public:
    explicit HealthHandler(AudioClip lossClip) : lossClip_(std::move(lossClip)) {}

    /// The last heart has gone, which loses the level.
    Event<> onLastHeart;

    void setUpTheHealthBar(int livesCount) { hearts().setUp(livesCount); }
    int healthCount() const { return hearts().left(); }
    /// Takes a heart, if the level has any.
    void ReduceOneHealth();

private:
    Hearts& hearts() const { return object().get<Hearts>(); }

    const AudioClip lossClip_;
};

} // namespace tolvan::agility
