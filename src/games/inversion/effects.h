#pragma once

#include "engine/ui/text.h"
#include "games/inversion/balloon.h"

namespace tolvan::inversion {

/// A flash and shreds of rubber where a balloon is.
void showPop(const BalloonModal& balloon);
/// A tick where a balloon was rightly paired.
void showRight(const BalloonModal& balloon);
/// A cross that a wrongly paired balloon wears for a moment.
void showWrong(BalloonModal& balloon);
/// A shock wave from a balloon: outwards for a blast, inwards for shrinking.
void showWave(const BalloonModal& balloon, bool outwards);

/// Falling snow, and icicles under `ledge`. Built inactive; the object holds the particle system.
Object& buildSnow(Object& stage, float ledge);
/// A badge among the icicles, whose text is for the seconds until the thaw.
Text& addThawCountdown(Object& snow, float ledge);

} // namespace tolvan::inversion
