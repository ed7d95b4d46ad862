/*
 * Builds a polyline as one continuous strip of quads with faded edges. The path is first thinned
 * of points that nearly coincide, then walked once, with each end or bend adding ribs across the
 * line. A rib is patched to the one before it, so ribs must come in the order of the path. A
 * closed path of three or more points has no caps and ends on the rib it began with.
 */
#include "engine/gfx/stroke.h"

#include <algorithm>
#include <cmath>

namespace tolvan {
namespace {

Vec2 leftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

Vec2 turned(Vec2 vector, float degrees) {
    const Vec2 turn = Vec2::direction(degrees);
    return vector * turn.x + leftOf(vector) * turn.y;
}

/// A band made of ribs across it, each joined to the one before.
class Band {
public:
    // A line thinner than a pixel is drawn one pixel wide but fainter: a width of 0.25 pixels
    // gives a radius of half a pixel and a quarter of the colour.
    Band(Tessellator& tessellator, float width, float pixel)
        : tessellator_(tessellator), pixel_(pixel), radius_(std::max(width, pixel) / 2),
          color_(tessellator.faded(width / pixel)) {}

    /// Half a disc, which opens the band or closes it.
    void cap(Vec2 centre, Vec2 direction, bool opening) {
        // Both ends of a rib meet at the tip and lie square across the line at the disc's middle:
        // opening sweeps from 180 to 90 degrees, closing from 90 to 0.
        const int pieces = arcPieces(radius_ / pixel_, 90);
        for (int i = 0; i <= pieces; ++i) {
            const float degrees = (opening ? 180 : 90) - 90.f * i / pieces;
            rib(centre, turned(direction, degrees), turned(direction, -degrees));
        }
    }

    /// Round on the outside of the bend, and pointed on its inside as far as the two legs allow.
    void joint(Vec2 before, Vec2 centre, Vec2 after, bool onlyItsStart = false) {
        const Vec2 in = (centre - before).normalized();
        const Vec2 out = (after - centre).normalized();
        const float degrees = std::atan2(cross(in, out), dot(in, out)) * 180 / pi;
        const float shorterLeg = std::min((centre - before).length(), (after - centre).length());
        const float reach = 1 / std::abs(Vec2::direction(degrees / 2).x);
        const Vec2 mitre = turned(leftOf(in), degrees / 2) * reach;
        if ((reach - 1) * radius_ < pixel_ / 8)
            return rib(centre, mitre, -mitre);

        // The inner point lies radius * tan(degrees / 2) back along each leg. At a right angle and
        // a radius of 2, both legs must be at least 2 long; otherwise each rib runs straight
        // through the centre.
        const bool mitreFits = reach <= std::hypot(1.f, shorterLeg / radius_);
        const int pieces = arcPieces(radius_ / pixel_, degrees);
        for (int i = 0; i <= (onlyItsStart ? 0 : pieces); ++i) {
            const Vec2 left = turned(leftOf(in), degrees * i / pieces);
            const Vec2 inner = mitreFits ? mitre : left;
            rib(centre, degrees > 0 ? inner : left, degrees > 0 ? -left : -inner);
        }
    }

private:
    void rib(Vec2 centre, Vec2 left, Vec2 right) {
        const float solid = radius_ - pixel_ / 2;
        const float clear = radius_ + pixel_ / 2;
        const std::array<Vertex, 4> rib{{{centre + left * clear, {}, 0},
                                         {centre + left * solid, {}, color_},
                                         {centre + right * solid, {}, color_},
                                         {centre + right * clear, {}, 0}}};
        for (std::size_t i = 1; begun_ && i < rib.size(); ++i)
            tessellator_.patch({last_[i - 1], last_[i], rib[i], rib[i - 1]});
        last_ = rib;
        begun_ = true;
    }

    Tessellator& tessellator_;
    float pixel_;
    float radius_;
    Pixel color_;
    std::array<Vertex, 4> last_;
    bool begun_ = false;
};

} // namespace

void stroke(Tessellator& tessellator, std::span<const Vec2> points, float width, float pixel, bool closed) {
    // Points this close would give a leg with no usable direction for a joint.
    const auto samePlace = [&](Vec2 a, Vec2 b) { return (a - b).length() < pixel / 4; };
    std::vector<Vec2> path;
    for (const Vec2 point : points)
        if (path.empty() || !samePlace(point, path.back()))
            path.push_back(point);
    if (closed && path.size() > 1 && samePlace(path.front(), path.back()))
        path.pop_back();
    if (path.empty())
        return;

    Band band(tessellator, width, pixel);
    const std::size_t count = path.size();
    if (closed && count > 2) {
        // The extra step returns to the first point for its first rib alone, which closes the
        // loop.
        for (std::size_t i = 0; i <= count; ++i)
            band.joint(path[(i + count - 1) % count], path[i % count], path[(i + 1) % count], i == count);
        return;
    }
    // A lone point gets both caps along an arbitrary direction, which makes a dot.
    band.cap(path.front(), count > 1 ? (path[1] - path[0]).normalized() : Vec2{1, 0}, true);
    for (std::size_t i = 1; i + 1 < count; ++i)
        band.joint(path[i - 1], path[i], path[i + 1]);
    band.cap(path.back(), count > 1 ? (path.back() - path[count - 2]).normalized() : Vec2{1, 0}, false);
}

} // namespace tolvan
