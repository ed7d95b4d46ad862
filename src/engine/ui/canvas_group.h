#pragma once

#include "engine/ui/visual.h"

namespace tolvan {

/// Fades a whole branch and switches its widgets off. At alpha 0 nothing in it can be pressed.
class CanvasGroup : public Visual {
public:
    explicit CanvasGroup(float alpha = 1) : alpha(alpha) {}

    float alpha;
    /// When clear, its widgets still stop the pointer but do nothing.
    bool interactable = true;
    /// When clear, the pointer passes through.
    bool takesPointer = true;

    void adjust(Placement& placement) const override {
        placement.tint.a *= clamp01(alpha);
        placement.interactable &= interactable;
        placement.takesPointer &= takesPointer;
    }
};

} // namespace tolvan
