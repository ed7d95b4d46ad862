/*
 * Turns queued window events into one frame's pointer and key state. push adds events at any time
 * and beginFrame takes them in order, so the readers show what the last beginFrame found. Events
 * behind a press or release stay queued for the next call.
 */
#include "engine/scene/input.h"

#include "engine/scene/scene.h"

#include <algorithm>

namespace tolvan {

Vec2 Input::world() const {
    return scene().camera().toWorld(pixel_).xy();
}

bool Input::keyDown(Key key) const {
    return std::ranges::any_of(keystrokes_, [key](const WindowEvent& event) {
        return event.kind == WindowEvent::Kind::KeyDown && event.key == key;
    });
}

void Input::beginFrame() {
    using enum WindowEvent::Kind;
    pressed_ = released_ = false;
    wheel_ = 0;
    keystrokes_.clear();

    bool dismissed = false;
    auto event = queue_.begin();
    for (; event != queue_.end() && !pressed_ && !released_; ++event) {
        switch (event->kind) {
        // A second down while held is no press, so the loop goes on past it.
        case PointerDown: pressed_ = !std::exchange(held_, true); break;
        case PointerUp: released_ = std::exchange(held_, false); break;
        case Wheel: wheel_ += event->position.y; break;
        case KeyDown:
            if (event->key == Key::Escape && onDismiss.hasListeners())
                dismissed = true;
            else
                keystrokes_.push_back(*event);
            break;
        case Text: keystrokes_.push_back(*event); break;
        default: break;
        }
        if (event->kind == PointerDown || event->kind == PointerMove || event->kind == PointerUp)
            pixel_ = event->position;
    }
    queue_.erase(queue_.begin(), event);
    // Raised after the queue is trimmed, so a listener may push events; two Escapes taken together
    // raise it once.
    if (dismissed)
        onDismiss.raise();
}

} // namespace tolvan
