#pragma once

#include "engine/base/current.h"
#include "engine/base/event.h"
#include "engine/gfx/window_event.h"

#include <vector>

namespace tolvan {

/// The one pointer (mouse button or first finger) and the keyboard, as they are in this frame. These
/// raw reads are not blocked by widgets.
class Input : public Current<Input> {
public:
    /// The pointer went down in this frame.
    bool pressed() const { return pressed_; }
    bool released() const { return released_; }
    bool held() const { return held_; }
    /// Window pixels from the top left.
    Vec2 pixel() const { return pixel_; }
    /// The pointer on the world's plane z = 0.
    Vec2 world() const;
    /// Notches of the mouse wheel in this frame; up is positive.
    float wheel() const { return wheel_; }

    bool keyDown(Key key) const;
    /// This frame's key presses and typed texts, in order.
    const std::vector<WindowEvent>& keystrokes() const { return keystrokes_; }
    /// For something that pops up: while anyone listens, Escape comes here and is not seen as a key.
    Event<> onDismiss;
    /// Set while a field wants typing; the window follows it.
    bool wantsText = false;
    /// Whether the device raises a keyboard of its own for that.
    bool hasScreenKeyboard = false;

    void push(WindowEvent event) { queue_.push_back(std::move(event)); }
    /// Takes the queued events up to the first press or release, so that a tap shorter than a frame is
    /// still seen as a press and then a release.
    void beginFrame();

private:
    std::vector<WindowEvent> queue_;
    std::vector<WindowEvent> keystrokes_;
    Vec2 pixel_;
    float wheel_ = 0;
    bool held_ = false;
    bool pressed_ = false;
    bool released_ = false;
};

inline Input& input() {
    return Input::current();
}

} // namespace tolvan
