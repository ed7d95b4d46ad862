#include "engine/gfx/draw_list.h"

#include "engine/gfx/picture.h"

#include <algorithm>
#include <cmath>

namespace tolvan {
namespace {

constexpr int longestWindowSide = 16384;
/// Beyond this a float no longer tells one pixel from the next.
constexpr float farthest = 1e7f;

bool isSound(const Vertex& vertex) {
    return std::abs(vertex.position.x) < farthest && std::abs(vertex.position.y) < farthest &&
           Rect{{0, 0}, {1, 1}}.contains(vertex.uv);
}

} // namespace

void DrawList::reset(Vec2 windowSize, Color background) {
    const auto side = [](float length) {
        return static_cast<float>(std::clamp(truncate(length), 0, longestWindowSide));
    };
    size_ = {side(windowSize.x), side(windowSize.y)};
    background_ = toPixel(background.withAlpha(1));
    quads_.clear();
    batches_.clear();
    pictures_.swap(earlierPictures_);
    pictures_.clear();
    Picture::nextFrame();
}

void DrawList::add(const Quad& quad, const std::shared_ptr<Texture>& texture, Rect clip) {
    Rect bounds{quad[0].position, quad[0].position};
    Pixel colors = 0;
    for (const Vertex& vertex : quad) {
        if (!isSound(vertex))
            return;
        bounds = bounds.including(vertex.position);
        colors |= vertex.color;
    }
    clip = clip.intersection({{}, size_});
    if (colors == 0 || clip.empty() || bounds.intersection(clip).empty())
        return;
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().clip != clip)
        batches_.push_back({texture, clip, quads_.size(), 0});
    quads_.push_back(quad);
    ++batches_.back().count;
}

void DrawList::keep(const std::shared_ptr<Picture>& picture) {
    if (pictures_.empty() || pictures_.back() != picture)
        pictures_.push_back(picture);
}

} // namespace tolvan
