#pragma once

#include "engine/base/current.h"
#include "engine/base/event.h"
#include "engine/base/math.h"

namespace tolvan {

enum class Orientation { Portrait, Landscape };

/// The window as scenes see it. The design area of 1080 x 1920 canvas units (turned in landscape) always
/// fits; a window of another shape shows more around it, from 3:4 to 9:21, and bars beyond that.
class Screen : public Current<Screen> {
public:
    explicit Screen(Vec2 size) : size(size) {}

    /// In pixels.
    Vec2 size;

    Orientation orientation() const { return orientation_; }
    /// Turning to the other orientation swaps the sides.
    void turn(Orientation orientation);

    Vec2 designSize() const;
    float pixelsPerCanvasUnit() const;
    Vec2 canvasSize() const;
    /// The pixels that the canvas covers.
    Rect viewport() const { return Rect::around(size / 2, canvasSize() * pixelsPerCanvasUnit()); }

    /// A short buzz, on a device that can.
    void vibrate() const { onVibrate.raise(); }
    Event<> onVibrate;

private:
    Orientation orientation_ = Orientation::Portrait;
};

inline Screen& screen() {
    return Screen::current();
}

} // namespace tolvan
