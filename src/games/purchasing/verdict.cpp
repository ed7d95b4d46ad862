/*
 * Shows a verdict on an object: a sprite that pops in, or a swing that dies away.
 */
#include "games/purchasing/verdict.h"

#include "engine/tween/tween.h"
#include "engine/ui/widgets.h"

#include <cmath>

namespace tolvan::purchasing {

void stamp(Object& object, bool right) {
    ui::image(object, right ? "ui/right" : "ui/wrong");
    tween::scale(object.scaled(0), 1, 0.3f, {.ease = Ease::OutBack});
}

void rock(Object& object) {
    // Five half swings fade out; the sine starts and ends at zero, leaving no tilt.
    const tween::Apply swing = [&object](float t) { object.turned(5 * (1 - t) * std::sin(t * pi * 5)); };
    tween::run(object, 1, [swing] { return swing; });
}

} // namespace tolvan::purchasing
