#pragma once

#include "engine/ui/visual.h"

namespace tolvan {

/// A widget that catches the pointer within its object's rectangle. Only the topmost one under a press
/// hears of it. Positions are window pixels.
class PointerTarget : public Visual {
public:
    /// When clear, it still stops the pointer but does nothing.
    bool interactable = true;

    PointerTarget* asPointerTarget() final { return this; }
    /// Whether a tap on it does anything.
    virtual bool tappable() const { return true; }

    virtual void onPress(Vec2 /*pixel*/) {}
    /// `tapped` is false when the pointer came up elsewhere or a drag took the press over.
    virtual void onRelease(bool /*tapped*/) {}

    /// A press that starts to move goes to the nearest widget, this or one around it, that takes drags.
    virtual bool takesDrag(Vec2 /*pixelsMoved*/) const { return false; }
    /// Every frame of a drag, with the pointer's move in this object's own units.
    virtual void onDrag(Vec2 /*moved*/) {}
    virtual void onDragEnd() {}
    /// Returns whether it used the turn of the wheel.
    virtual bool onWheel(float /*notches*/) { return false; }
};

/// Keeps presses from the widgets behind it.
class Blocker : public PointerTarget {
public:
    bool tappable() const override { return false; }
};

} // namespace tolvan
