/*
 * Draws a pie as layers: a dark disc, a slightly smaller white one, the coloured part and then the
 * cuts between sectors. The edges are worked out once, on construction, and give both the end of
 * the coloured part and the places of the cuts.
 */
#include "games/proportion/image_shape_genrator.h"

#include "engine/gfx/painter.h"
#include "engine/ui/theme.h"

#include <algorithm>
#include <array>

namespace tolvan::proportion {
namespace {

constexpr Color m_BackgroundImagecolor = theme::ink;
constexpr Color m_ShowColor = Color::hex(0x8E6CE0);
constexpr Color m_PartationColor = theme::white;
constexpr float top = 90;

} // namespace

std::vector<int> sectorEdges(int sectors) {
    std::vector<int> edges{0};
    float angle = 0;
    for (int k = 0; k < sectors; ++k) {
        // The running angle keeps its fraction and only the stored edge is cut to whole degrees.
        // Seven sectors give 51, 102 and 154, while adding up 51s would end at 357.
        angle += 360.f / sectors;
        edges.push_back(truncate(angle));
    }
    return edges;
}

void ImageShapeGenrator::draw(Painter& painter, Rect rect) {
    const Vec2 centre = rect.centre();
    const float outerRadius = std::min(rect.width(), rect.height()) / 2;
    const float radius = outerRadius * 0.95f;
    painter.sector(centre, outerRadius, 0, 360, m_BackgroundImagecolor);
    if (total() == 0)
        return;
    painter.sector(centre, radius, 0, 360, m_PartationColor);
    // The negative sweep runs clockwise: 3 of 8 goes 135 degrees on from the top. The clamp keeps
    // the index within the edges if more portions are coloured than there are.
    painter.sector(centre, radius, top, -edges_.at(std::clamp(shown(), 0, total())), m_ShowColor);
    if (total() == 1)
        return;
    // The cuts get finer as the sectors get more, so that they never fill the pie.
    const float cut = radius * std::min(0.045f, 0.7f / total());
    // The last edge gets no line, as it meets the first. With 20 sectors a cut is 0.035 of the
    // radius wide, while up to 15 sectors share the full 0.045.
    for (int k = 0; k < total(); ++k) {
        const std::array ends{centre, centre + Vec2::direction(top - edges_[k]) * radius};
        painter.line(ends, cut, m_BackgroundImagecolor);
    }
}

} // namespace tolvan::proportion
