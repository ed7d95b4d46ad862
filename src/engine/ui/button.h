#pragma once

#include "engine/ui/pointer_target.h"

namespace tolvan {

/// Raises `onClick` when it is pressed and released. It dips under the finger and gives a soft tap.
class Button : public PointerTarget {
public:
    Event<> onClick;
    /// Whether it looks pale while it is not interactable.
    bool dims = true;
    /// Whether it dips under the finger; not for one that covers the screen.
    bool dips = true;

    void adjust(Placement& placement) const override;
    void onPress(Vec2 pixel) override;
    void onRelease(bool tapped) override;

protected:
    void animate() override;
    void onDeactivate() override;

private:
    bool down_ = false;
    float dip_ = 0;
};

} // namespace tolvan
