/*
 * Loops two lightning strikes for as long as the storm task runs.
 */
#include "frame/level/lightning.h"

#include "engine/tween/tween.h"

namespace tolvan {
namespace {

// Each strike comes just before a thunderclap of the loop "weather/lightning".
constexpr float firstStrike = 1.2f;
constexpr float secondStrike = 7.4f;
constexpr float loopLength = 12;

// The fade-out is delayed by the rise, so the two tweens follow each other and last 0.95 s
// together.
void flash(Image& image, float peak) {
    constexpr float rise = 0.15f;
    tween::fade(image, peak, rise);
    tween::fade(image, 0, 0.8f, {.delay = rise, .ease = Ease::InQuad});
}

} // namespace

Task Lightning::storm() {
    for (;;) {
        co_await seconds(firstStrike);
        strike(0.76f);
        co_await seconds(secondStrike - firstStrike);
        strike(0.24f);
        // Completes the loop: the waits are 1.2, 6.2 and 4.6 s, 12 in all.
        co_await seconds(loopLength - secondStrike);
    }
}

// across is a fraction of the parent's width; a bolt in the left half is mirrored.
void Lightning::strike(float across) {
    bolt_->object().anchored({across, 1}).scale.x = across > 0.5f ? 1 : -1;
    flash(bolt_, 1);
    flash(glare_, 0.12f);
}

} // namespace tolvan
