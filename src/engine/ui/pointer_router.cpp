/*
 * Follows one pointer from press to release and decides which widget hears of it. The router
 * remembers the pressed widget, the object where the press began and the dragged widget between
 * calls of route(). A press may become a tap until the pointer slips far enough and a widget
 * accepts the drag, which then takes the press over.
 */
#include "engine/ui/pointer_router.h"

#include "engine/scene/input.h"
#include "engine/scene/scene.h"

namespace tolvan {
namespace {

/// Canvas units that a finger may slip before a tap becomes a drag.
constexpr float dragThreshold = 24;

/// The nearest usable widget on or around an object that accepts something.
template <class Accepts>
PointerTarget* nearest(const Object* object, Accepts accepts) {
    for (; object; object = object->parent())
        for (const auto& component : object->components())
            if (auto* target = dynamic_cast<PointerTarget*>(component.get()))
                if (target->live() && target->interactable && accepts(*target))
                    return target;
    return nullptr;
}

} // namespace

Hit hitTest(const std::vector<PlacedVisual>& visuals, Vec2 pixel) {
    for (auto placed = visuals.rbegin(); placed != visuals.rend(); ++placed) {
        PointerTarget* target = placed->visual->asPointerTarget();
        const Placement& placement = placed->placement;
        // The clip is in window pixels and the rectangle in the object's own units, so only the
        // second test unprojects the pixel.
        if (target && placement.takesPointer && placement.clip.contains(pixel) &&
            placement.rect.contains(placed->projection().unproject(pixel)))
            return {target, target->interactable && placement.interactable};
    }
    return {};
}

Hit hitTest(Vec2 pixel) {
    return hitTest(placeVisuals(), pixel);
}

void PointerRouter::route() {
    // On the frame of the release move() still runs first, so a last slip can turn the tap into a
    // drag.
    if (input().pressed())
        press();
    else if (input().held() || input().released())
        move();
    if (input().released())
        release();
    // The search itself delivers the wheel: a widget that returns false passes it outwards, and
    // the first to return true ends the search.
    if (input().wheel() != 0)
        if (const Hit hit = hitTest(input().pixel()); hit.target)
            nearest(&hit.target->object(),
                    [](PointerTarget& target) { return target.onWheel(input().wheel()); });
    // Stored last, because move() needs the pixel of the previous call to work out the step.
    lastPixel_ = input().pixel();
}

void PointerRouter::press() {
    const Hit hit = hitTest(input().pixel());
    pressPixel_ = input().pixel();
    origin_ = hit.target ? &hit.target->object() : nullptr;
    pressed_ = hit.usable ? hit.target : nullptr;
    if (pressed_)
        pressed_->onPress(pressPixel_);
}

void PointerRouter::move() {
    const Vec2 moved = input().pixel() - pressPixel_;
    if (!dragged_ && moved.length() > dragThreshold * screen().pixelsPerCanvasUnit()) {
        // Asked again on each move past the threshold until a widget accepts, with the whole
        // distance since the press.
        dragged_ = nearest(origin_.get(), [moved](PointerTarget& target) { return target.takesDrag(moved); });
        // Emptied here so that release() does not send the same widget a second onRelease().
        if (dragged_ && pressed_)
            std::exchange(pressed_, nullptr)->onRelease(false);
    }
    if (dragged_ && dragged_->live()) {
        const Projection projection = scene().camera().project(dragged_->object().worldMatrix());
        dragged_->onDrag(projection.unproject(input().pixel()) - projection.unproject(lastPixel_));
    }
}

void PointerRouter::release() {
    origin_ = nullptr;
    if (const Ref<PointerTarget> dragged = std::exchange(dragged_, nullptr))
        dragged->onDragEnd();
    if (const Ref<PointerTarget> pressed = std::exchange(pressed_, nullptr)) {
        const Hit hit = hitTest(input().pixel());
        pressed->onRelease(hit.target == pressed.get() && hit.usable);
    }
}

} // namespace tolvan
