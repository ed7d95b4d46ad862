/*
 * Turns grids, outlines and single patches from a drawing's units into quads of window pixels.
 * Upright grids are projected stop by stop and need no fringe; other shapes go through patch,
 * which projects corners and subdivides where perspective would bend a texture. Outlines are first
 * moved to pixels, so that their fringe is a pixel wide, and then back to units for patch. Every
 * quad ends in add, which hands it to the draw list and to the optional copy.
 */
#include "engine/gfx/tessellator.h"

#include "engine/gfx/pixel_rows.h"
#include "engine/gfx/texture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace tolvan {
namespace {

using Stop = Tessellator::Stop;

/// The pixels by which a curve or a picture in perspective may be off.
constexpr float tolerance = 0.15f;
// Also sizes the rows of corners in patch, so subdivisions must not return more.
constexpr int mostSubdivisions = 16;

// The weight is clamped and rounded to the nearest step, so a coverage above 1, as a wide line
// gives, is simply the full colour.
Pixel mixColors(Pixel from, Pixel to, float t) {
    return pixel_rows::mix(from, to, truncate(clamp01(t) * pixel_rows::fullWeight + 0.5f));
}

Vertex between(const Vertex& from, const Vertex& to, float t) {
    return {mix(from.position, to.position, t), mix(from.uv, to.uv, t), mixColors(from.color, to.color, t)};
}

// Mirrored axes count as upright, but a quarter turn does not. The slack is relative to the scale,
// so rounding in a large projection does not cost a grid its sharp path.
bool isUpright(const Projection& p) {
    constexpr float slack = 1e-5f;
    return p.affine() && std::abs(p.right.y) <= slack * std::abs(p.right.x) &&
           std::abs(p.up.x) <= slack * std::abs(p.up.y);
}

/// The pixel boundary that the rasteriser would take an edge to.
float snapped(float pixel) {
    // 2.4 goes to 2 and 2.6 to 3. The extra thousandth sends an edge that rounding left just above
    // 2.5 to 2 as well.
    return std::ceil(pixel - 0.501f);
}

// Expects stops in pixels and in rising order. A rule from 3.4 to 4.8 has thickness 1 and goes to
// 4 and 5, whereas snapping both ends would make it 2 thick, from 3 to 5. A picture whose size is
// not that of its texels stays where it lies.
void fitToPixels(std::span<Stop> stops, Tessellator::Fit fit, int texels) {
    constexpr float thin = 6;
    const float length = stops.back().at - stops.front().at;
    const float texelsShown = std::abs(stops.back().uv - stops.front().uv) * static_cast<float>(texels);
    if (fit == Tessellator::Fit::Picture && std::abs(length - texelsShown) < 0.02f) {
        stops.front().at = snapped(stops.front().at);
        stops.back().at = stops.front().at + texelsShown;
    } else if (fit == Tessellator::Fit::Snapped && stops.size() == 2 && length < thin) {
        // A rule is equally thick wherever it lies, and never vanishes.
        const float thickness = std::max(std::round(length), 1.f);
        stops.front().at = snapped(stops.front().at + (length - thickness) / 2);
        stops.back().at = stops.front().at + thickness;
    } else if (fit == Tessellator::Fit::Snapped) {
        for (Stop& stop : stops)
            stop.at = snapped(stop.at);
    }
}

/// The move of a corner that shifts both of its edges one pixel to their right.
Vec2 mitre(Vec2 before, Vec2 corner, Vec2 after) {
    // The averaged directions have length cos(bend / 2), so dividing by its square gives the
    // longer move that a corner needs. Going {1, 0} and then {0, 1} gives {1, -1}. The floor of
    // 0.25 keeps sharp corners from moving more than 2 pixels.
    const Vec2 along = ((corner - before).normalized() + (after - corner).normalized()) / 2;
    return Vec2{along.y, -along.x} / std::max(dot(along, along), 0.25f);
}

} // namespace

// The derivative of the perspective division at the point: moving along an axis changes both the
// position and the depth that it is divided by.
PixelAxes::PixelAxes(const Projection& projection, Vec2 point) {
    const Vec3 h = projection.right * point.x + projection.up * point.y + projection.origin;
    const Vec2 pixel = h.xy() / h.z;
    right = (projection.right.xy() - pixel * projection.right.z) / h.z;
    up = (projection.up.xy() - pixel * projection.up.z) / h.z;
}

float PixelAxes::area() const {
    return std::abs(cross(right, up));
}

// A chord over an angle a strays from its arc by about radius * a * a / 8, which is held to the
// tolerance. A radius of 30 pixels over 90 degrees gives 7.85, so 8 pieces. The result is at least
// 1, so callers may divide by it.
int arcPieces(float radiusInPixels, float degrees) {
    const float pieces = std::abs(radians(degrees)) * std::sqrt(radiusInPixels / (8 * tolerance));
    return std::clamp(truncate(std::ceil(pieces)), 1, 256);
}

Tessellator::Stops::Stops(std::initializer_list<Stop> stops) : count_(stops.size()) {
    std::ranges::copy(stops, stops_.begin());
}

// Needs at least two stops and room for two more, so at most four of the six may be in use. Stops
// at 0 and 10 with a reach of 0.5 become -0.5, 0.5, 9.5 and 10.5, the outer two clear.
void Tessellator::Stops::feather(float reach) {
    const auto moveInwards = [&](Stop& end, const Stop& next) {
        const float t = next.at == end.at ? 0 : std::min(reach / std::abs(next.at - end.at), 0.5f);
        end.at = mix(end.at, next.at, t);
        end.uv = mix(end.uv, next.uv, t);
    };
    const Stop first = stops_.front();
    const Stop last = all().back();
    // Copied before the front moves, since with two stops it is the front.
    const Stop beforeLast = stops_[count_ - 2];
    moveInwards(stops_.front(), stops_[1]);
    moveInwards(all().back(), beforeLast);
    std::shift_right(stops_.begin(), stops_.end(), 1);
    count_ += 2;
    all().front() = {first.at - reach, first.uv, 0};
    all().back() = {last.at + reach, last.uv, 0};
}

Tessellator::Tessellator(DrawList& list, const Projection& projection, Rect clip,
                         const std::shared_ptr<Texture>& texture, Pixel color)
    : list_(list), projection_(projection), clip_(clip), texture_(texture), color_(color), topColor_(color) {}

void Tessellator::grid(Stops columns, Stops rows, Fit fit) {
    if (isUpright(projection_))
        return uprightGrid(columns, rows, fit);
    if (fit != Fit::Free) {
        const Rect rect{{columns.all().front().at, rows.all().front().at},
                        {columns.all().back().at, rows.all().back().at}};
        const PixelAxes axes(projection_, rect.centre());
        // Lines of one column lie area / up.length() pixels apart per unit, measured square to
        // them, so this reach is half a pixel. Under perspective it is exact only at the centre.
        columns.feather(axes.up.length() / axes.area() / 2);
        rows.feather(axes.right.length() / axes.area() / 2);
    }
    const auto xs = columns.all();
    const auto ys = rows.all();
    const auto corner = [&](std::size_t x, std::size_t y) {
        const Pixel color = xs[x].coverage * ys[y].coverage > 0 ? rowColor(ys, y) : 0;
        return Vertex{{xs[x].at, ys[y].at}, {xs[x].uv, ys[y].uv}, color};
    };
    for (std::size_t y = 1; y < ys.size(); ++y)
        for (std::size_t x = 1; x < xs.size(); ++x)
            patch({corner(x - 1, y - 1), corner(x, y - 1), corner(x, y), corner(x - 1, y)});
}

void Tessellator::uprightGrid(Stops& columns, Stops& rows, Fit fit) {
    const auto xs = columns.all();
    const auto ys = rows.all();
    // Kept apart because the first loop overwrites the columns, while the second still needs one
    // in the drawing's units.
    const Vec2 start{xs.front().at, ys.front().at};
    for (Stop& stop : xs)
        stop.at = projection_({stop.at, start.y}).x;
    for (Stop& stop : ys)
        stop.at = projection_({start.x, stop.at}).y;
    if (xs.front().at > xs.back().at)
        std::ranges::reverse(xs);
    // rowColor starts from color_ at the first row, so the colours trade places along with the
    // rows.
    if (ys.front().at > ys.back().at) {
        std::ranges::reverse(ys);
        std::swap(color_, topColor_);
    }
    fitToPixels(xs, fit, texture_ ? texture_->width() : 0);
    fitToPixels(ys, fit, texture_ ? texture_->height() : 0);
    const auto corner = [&](std::size_t x, std::size_t y) {
        return Vertex{{xs[x].at, ys[y].at}, {xs[x].uv, ys[y].uv}, rowColor(ys, y)};
    };
    for (std::size_t y = 1; y < ys.size(); ++y)
        for (std::size_t x = 1; x < xs.size(); ++x)
            add({corner(x - 1, y - 1), corner(x, y - 1), corner(x, y), corner(x - 1, y)});
}

Pixel Tessellator::rowColor(std::span<const Stop> rows, std::size_t row) const {
    if (color_ == topColor_)
        return color_;
    return mixColors(color_, topColor_,
                     (rows[row].at - rows.front().at) / (rows.back().at - rows.front().at));
}

void Tessellator::convex(std::span<const Vec2> outline) {
    // Six points give the slices 0 1 4 5 and 1 2 3 4. With an odd number the last slice is a
    // triangle with one corner repeated.
    const auto inside = fringe(outline, {{0, 0}, {1, 1}});
    // Slices from both ends at once cross far fewer rows of pixels than a fan would.
    for (std::size_t low = 0, high = inside.size(); low + 2 < high; ++low, --high)
        patch({inside[low], inside[low + 1], inside[high - 2], inside[high - 1]});
}

void Tessellator::fan(std::span<const Vec2> outline, Rect picture) {
    const auto inside = fringe(outline, picture);
    for (std::size_t i = 2; i < inside.size(); ++i)
        patch({inside[0], inside[i - 1], inside[i], inside[0]});
}

std::vector<Vertex> Tessellator::fringe(std::span<const Vec2> outline, Rect picture) {
    constexpr float samePlace = 0.01f;
    std::vector<Vec2> pixels;
    for (const Vec2 point : outline) {
        const Vec2 pixel = projected({point, {}}).position;
        // projected gives NaN for a point behind the camera. The negated test keeps such a point,
        // where a plain >= would drop it.
        if (pixels.empty() || !((pixel - pixels.back()).length() < samePlace))
            pixels.push_back(pixel);
    }
    if (pixels.size() > 1 && (pixels.front() - pixels.back()).length() < samePlace)
        pixels.pop_back();

    const std::size_t count = pixels.size();
    // The sign tells which way round the outline runs, and later turns the mitres outwards for
    // either direction.
    float twiceArea = 0;
    float perimeter = 0;
    for (std::size_t i = 0; i < count; ++i) {
        twiceArea += cross(pixels[i] - pixels[0], pixels[(i + 1) % count] - pixels[0]);
        perimeter += (pixels[(i + 1) % count] - pixels[i]).length();
    }
    // What is thinner than a pixel grows fainter instead of turning inside out.
    const float thickness = clamp01(std::abs(twiceArea) / perimeter);
    // Twice the area over the perimeter is close to the width of a sliver: 10 by 0.5 pixels gives
    // 10 / 21, about 0.48. Anything stout exceeds 1 and is clamped.
    if (thickness == 0)
        return {};

    // Back to the drawing's units, because patch projects again. The texture's v runs down from
    // the top of the picture.
    const auto vertex = [&](Vec2 pixel, Pixel color) {
        const Vec2 point = projection_.unproject(pixel);
        const Vec2 uv{clamp01((point.x - picture.min.x) / picture.width()),
                      clamp01((picture.max.y - point.y) / picture.height())};
        return Vertex{point, texture_ ? uv : Vec2{}, color};
    };
    std::vector<Vertex> inside;
    std::vector<Vertex> outside;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 outwards = mitre(pixels[(i + count - 1) % count], pixels[i], pixels[(i + 1) % count]) *
                              std::copysign(1.f, twiceArea);
        // The fringe is always one pixel across. At thickness 1 it straddles the edge evenly; at
        // 0.4 it reaches 0.2 inwards and 0.8 outwards, from a colour of 0.4 strength.
        inside.push_back(vertex(pixels[i] - outwards * (thickness / 2), faded(thickness)));
        outside.push_back(vertex(pixels[i] + outwards * (1 - thickness / 2), 0));
    }
    for (std::size_t i = 0, before = count - 1; i < count; before = i++)
        patch({inside[before], inside[i], outside[i], outside[before]});
    return inside;
}

void Tessellator::patch(const Quad& corners) {
    const int steps = subdivisions(corners);
    if (steps == 1)
        return add(
            {projected(corners[0]), projected(corners[1]), projected(corners[2]), projected(corners[3])});
    // Interpolates in the drawing's plane and projects afterwards, so each inner corner lies
    // exactly where perspective puts it.
    const auto at = [&](int column, int row) {
        const float across = static_cast<float>(column) / steps;
        Vertex vertex = between(between(corners[0], corners[1], across),
                                between(corners[3], corners[2], across), static_cast<float>(row) / steps);
        vertex.uv = {clamp01(vertex.uv.x), clamp01(vertex.uv.y)};
        return projected(vertex);
    };
    // Each corner is worked out once, for the patches on both sides of it.
    std::array<Vertex, mostSubdivisions + 1> above;
    std::array<Vertex, mostSubdivisions + 1> below;
    Vertex* upper = above.data();
    Vertex* lower = below.data();
    for (int x = 0; x <= steps; ++x)
        upper[x] = at(x, 0);
    for (int y = 0; y < steps; ++y) {
        for (int x = 0; x <= steps; ++x)
            lower[x] = at(x, y + 1);
        for (int x = 0; x < steps; ++x)
            add({upper[x], upper[x + 1], lower[x + 1], lower[x]});
        // Only the pointers change places: the row just worked out becomes the upper edge of the
        // next patches.
        std::swap(upper, lower);
    }
}

void Tessellator::add(const Quad& quad) {
    list_.add(quad, texture_, clip_);
    if (copies_)
        copies_->push_back(quad);
}

Pixel Tessellator::faded(float coverage) const {
    return mixColors(0, color_, coverage);
}

Vertex Tessellator::projected(Vertex vertex) const {
    constexpr float nowhere = std::numeric_limits<float>::quiet_NaN();
    const Vec3 h =
        projection_.right * vertex.position.x + projection_.up * vertex.position.y + projection_.origin;
    // An affine projection has no camera to be behind, so its depth is not tested.
    const bool behindCamera = h.z <= 0 && !projection_.affine();
    vertex.position = behindCamera ? Vec2{nowhere, nowhere} : h.xy() / h.z;
    return vertex;
}

int Tessellator::subdivisions(const Quad& corners) const {
    // Both backends spread a texture evenly over a triangle, which perspective does not.
    if (!texture_ || projection_.affine())
        return 1;
    // How far the projected middle of a line lies from the middle of its projected ends, which is
    // where an evenly spread texture would put it.
    const auto error = [&](Vec2 a, Vec2 b) {
        return (projection_((a + b) / 2) - (projection_(a) + projection_(b)) / 2).length();
    };
    const float worst = std::max(error(corners[0].position, corners[2].position),
                                 error(corners[1].position, corners[3].position));
    // The error falls with the square of the steps. A worst error of 4 pixels gives the root of
    // 13.3, about 3.65, so 4 steps and 16 quads. Beyond about 77 pixels the cap decides, and the
    // tolerance is no longer kept.
    return std::clamp(truncate(std::ceil(std::sqrt(worst / (2 * tolerance)))), 1, mostSubdivisions);
}

} // namespace tolvan
