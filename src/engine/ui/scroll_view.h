#pragma once

#include "engine/ui/pointer_target.h"

namespace tolvan {

/// Lets a child that is larger than this object be dragged, flung and wheeled along one axis. Add a
/// `Mask` beside it to hide the rest. Content that fits rests at the top or the left.
class ScrollView : public PointerTarget {
public:
    enum class Axis { Vertical, Horizontal };

    explicit ScrollView(Object& content, Axis axis = Axis::Vertical) : content_(content), axis_(axis) {}

    Object& content() const { return content_; }
    /// How far it can scroll.
    float range() const;
    /// How far it has scrolled from the top or the left.
    float offset() const;
    /// Jumps there and stops any fling.
    void scrollTo(float offset);
    bool dragging() const { return dragging_; }

    bool tappable() const override { return false; }
    void onPress(Vec2) override { speed_ = 0; }
    bool takesDrag(Vec2 pixelsMoved) const override;
    void onDrag(Vec2 moved) override;
    void onDragEnd() override { dragging_ = false; }
    bool onWheel(float notches) override;

protected:
    void lateUpdate() override;
    void onDeactivate() override;

private:
    void shift(float distance);

    Ref<Object> content_;
    Axis axis_;
    /// Units a frame.
    float speed_ = 0;
    bool dragging_ = false;
};

} // namespace tolvan
