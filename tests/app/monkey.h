#pragma once

#include "driver/player.h"

namespace tolvan {

/// The number in TOLVAN_SOAK, which asks for the long form of the random and hostile tests; else 0.
int soakLevel();

/// Taps, drags, types, pauses and resumes at random.
class Monkey {
public:
    Monkey(Player& player, std::uint64_t seed) : player_(player), random_(seed) {}

    void act();
    /// Goes on for that many simulated seconds, or until it has left the scene.
    void play(float seconds);
    /// Presses the back key, which must lead to a Main scene with something to press.
    void goHome();

private:
    void tapWidget(const std::vector<Seen>& screen);
    /// Somewhere on a visible object, or now and then anywhere at all.
    Vec2 somewhere(const std::vector<Seen>& screen);

    Player& player_;
    Random random_;
};

} // namespace tolvan
