#pragma once

#include "engine/ui/graphic.h"

namespace tolvan::proportion {

/// Where the sectors of a pie begin and end, in whole degrees: one edge more than there are sectors.
std::vector<int> sectorEdges(int sectors);

/// A pie of equal sectors, of which the first few, clockwise from the top, are coloured.
class ImageShapeGenrator : public Graphic {
public:
    ImageShapeGenrator(int shown, int total) : m_ShowportionOfImage(shown), edges_(sectorEdges(total)) {}

    int shown() const { return m_ShowportionOfImage; }
    int total() const { return static_cast<int>(edges_.size()) - 1; }

    void draw(Painter& painter, Rect rect) override;

private:
    int m_ShowportionOfImage;
    std::vector<int> edges_;
};

} // namespace tolvan::proportion
