#pragma once

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "games/estimation/content.h"

namespace tolvan::estimation {

/// An upright line of beads, labelled on its left. Its object's origin is the bottom point, and the top
/// point is `length` above it however many points a line has.
class NumberLineView : public Component {
public:
    explicit NumberLineView(float length) : length(length) {}

    const float length;

    /// Replaces the points and labels, in the normal colour.
    void layOut(const number_line& line);
    /// Hides the labels for a while.
    void fadeLabelsIn(float delay);
    void clear();
    void tint(Color color);

    /// From one point to the next.
    float pitch() const { return length / m_LastIndex; }

private:
    void SetTextProperty(float height, float room, std::string text);

    int m_LastIndex = 1;
    Ref<CanvasGroup> labels_;
    std::vector<Ref<Graphic>> graphics_;
};

} // namespace tolvan::estimation
