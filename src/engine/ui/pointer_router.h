#pragma once

#include "engine/ui/pointer_target.h"

namespace tolvan {

struct Hit {
    PointerTarget* target = nullptr;
    /// False when the widget, or a group that it is in, is switched off.
    bool usable = false;
};

/// The topmost widget at a window pixel.
Hit hitTest(const std::vector<PlacedVisual>& visuals, Vec2 pixel);
Hit hitTest(Vec2 pixel);

/// Turns the frame's raw pointer into presses, taps and drags of widgets.
class PointerRouter {
public:
    void route();

private:
    void press();
    void move();
    void release();

    Ref<PointerTarget> pressed_;
    Ref<PointerTarget> dragged_;
    /// The widget under the press, even one that is switched off: its list can still be scrolled.
    Ref<Object> origin_;
    Vec2 pressPixel_;
    Vec2 lastPixel_;
};

} // namespace tolvan
