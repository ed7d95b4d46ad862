#pragma once

#include "engine/ui/pointer_target.h"

#include <string>

namespace tolvan {

/// A wheel of texts that always comes to rest with one of them in the middle. It is turned by dragging,
/// flinging, the mouse wheel, or a tap on a text above or below the middle.
class SnapWheel : public PointerTarget {
public:
    static constexpr float rowHeight = 120;

    /// Replaces the texts and keeps the page, as far as there is one.
    void setItems(const std::vector<std::string>& texts);
    /// The index of the text that is in the middle, or on its way there.
    int currentPage() const { return page_; }
    /// Empty for a wheel without texts.
    std::string currentText() const;
    void jumpTo(int page);

    void onPress(Vec2 pixel) override;
    void onRelease(bool tapped) override;
    bool takesDrag(Vec2) const override { return true; }
    void onDrag(Vec2 moved) override;
    void onDragEnd() override;
    bool onWheel(float notches) override;

protected:
    void lateUpdate() override;
    void onDeactivate() override { jumpTo(page_); }

private:
    void aimAt(float place);

    std::vector<Ref<Object>> rows_;
    int page_ = 0;
    /// Where the wheel is, and how fast it is dragged, in rows.
    float place_ = 0;
    float speed_ = 0;
    float pressedPlace_ = 0;
    bool dragging_ = false;
};

namespace ui {

/// A wheel on a white card, with a band that marks the middle. Make it three or five rows high.
SnapWheel& wheel(Object& object, const std::vector<std::string>& texts);

} // namespace ui
} // namespace tolvan
