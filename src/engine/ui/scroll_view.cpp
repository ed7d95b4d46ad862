/*
 * Moves a content object along one axis, lets it coast after a drag and springs it back from
 * beyond its ends. Offsets run from 0 to range(), and offset() works them out from the content's
 * position, which shift() changes.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

namespace tolvan {

float ScrollView::range() const {
    const Vec2 excess = content_->size() - object().size();
    return std::max(axis_ == Axis::Vertical ? excess.y : excess.x, 0.f);
}

float ScrollView::offset() const {
    const Rect view = object().rect();
    const Rect own = content_->rect();
    const Vec3 place = content_->localPosition();
    return axis_ == Axis::Vertical ? place.y + own.max.y - view.max.y : view.min.x - place.x - own.min.x;
}

void ScrollView::scrollTo(float target) {
    speed_ = 0;
    shift(std::clamp(target, 0.f, range()) - offset());
}

bool ScrollView::takesDrag(Vec2 pixelsMoved) const {
    // An exact diagonal counts as horizontal.
    return range() > 0 && (std::abs(pixelsMoved.y) > std::abs(pixelsMoved.x)) == (axis_ == Axis::Vertical);
}

void ScrollView::onDrag(Vec2 moved) {
    const float distance = axis_ == Axis::Vertical ? moved.y : -moved.x;
    if (!std::isfinite(distance))
        return;
    const bool overrun = offset() < 0 || offset() > range();
    dragging_ = true;
    // Averages each step into the speed, so the fling does not hang on the last frame alone: two
    // steps of 10 from rest give 5, then 7.5.
    speed_ = mix(speed_, distance, 0.5f);
    shift(overrun ? distance * 0.35f : distance);
}

bool ScrollView::onWheel(float notches) {
    constexpr float unitsPerNotch = 140;
    scrollTo(offset() - notches * unitsPerNotch);
    // Content that fits leaves the wheel to a widget further out.
    return range() > 0;
}

void ScrollView::lateUpdate() {
    if (dragging_)
        return;
    const float overrun = offset() - std::clamp(offset(), 0.f, range());
    speed_ = std::abs(speed_) < 0.5f ? 0 : speed_ * (overrun == 0 ? 0.95f : 0.5f);
    // Takes back a quarter of the overrun a frame: 40 becomes 30, then 22.5, and under 0.5 the
    // rest goes at once.
    shift(speed_ - (std::abs(overrun) < 0.5f ? overrun : overrun * 0.25f));
}

void ScrollView::onDeactivate() {
    dragging_ = false;
    speed_ = 0;
}

void ScrollView::shift(float distance) {
    content_->position += axis_ == Axis::Vertical ? Vec3{0, distance} : Vec3{-distance, 0};
}

} // namespace tolvan
