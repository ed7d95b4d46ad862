#include "engine/ui/button.h"

#include "engine/audio/audio.h"
#include "engine/ui/theme.h"

namespace tolvan {

void Button::adjust(Placement& placement) const {
    if (dims && !interactable)
        placement.tint = placement.tint * Color{0.8f, 0.8f, 0.84f, 0.6f};
    if (dips && dip_ > 0) {
        // A fixed depth, so that a wide row does not lurch and the finger stays on it.
        constexpr float depth = 0.06f;
        const Vec2 size = placement.rect.size();
        const float shorter = size.x < size.y ? size.x : size.y;
        const float longer = size.x + size.y - shorter;
        const float factor = longer > 0 ? 1 - dip_ * depth * clamp01(2 * shorter / longer) : 1;
        placement.world =
            placement.world * Matrix::of(placement.rect.centre() * (1 - factor), {}, {factor, factor, 1});
    }
}

void Button::onPress(Vec2) {
    down_ = true;
    dip_ = 1;
    audio().play(AudioClip(theme::pressSound));
}

void Button::onRelease(bool tapped) {
    down_ = false;
    if (tapped)
        onClick.raise();
}

void Button::animate() {
    // By frames, not by game time: buttons must also answer while the game is frozen.
    if (!down_)
        dip_ = clamp01(dip_ - 0.12f);
}

void Button::onDeactivate() {
    down_ = false;
    dip_ = 0;
}

} // namespace tolvan
