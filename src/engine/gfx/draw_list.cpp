#include "engine/gfx/draw_list.h"

#include "engine/gfx/picture.h"
#include "engine/gfx/texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tolvan {
namespace {

constexpr int longestWindowSide = 16384;
/// Beyond this a float no longer tells one pixel from the next.
constexpr float farthest = 1e7f;

bool isSound(const Vertex& vertex) {
    return std::abs(vertex.position.x) < farthest && std::abs(vertex.position.y) < farthest &&
           Rect{{0, 0}, {1, 1}}.contains(vertex.uv);
}

/// Changes are gathered on a grid of square tiles of this many pixels.
constexpr int tileSide = 64;
/// Beyond this many rectangles, each row of tiles becomes one.
constexpr std::size_t mostChangedAreas = 128;
/// Beyond this share of the window, drawing the whole of it costs as much.
constexpr long long wholeWindowPercent = 70;

/// Whole pixels, from `left` and `top` up to, but without, `right` and `bottom`.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool empty() const { return right <= left || bottom <= top; }
    long long area() const { return empty() ? 0 : static_cast<long long>(right - left) * (bottom - top); }
    Box joined(Box other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    Box within(Box other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
};

/// The pixels that a quad may cover.
Box pixelsOf(const Quad& quad, Rect clip) {
    Rect bounds{quad[0].position, quad[0].position};
    for (const Vertex& vertex : quad)
        bounds = bounds.including(vertex.position);
    bounds = bounds.intersection(clip);
    if (bounds.empty())
        return {};
    return {static_cast<int>(std::floor(bounds.min.x)), static_cast<int>(std::floor(bounds.min.y)),
            static_cast<int>(std::ceil(bounds.max.x)), static_cast<int>(std::ceil(bounds.max.y))};
}

/// Gathers rectangles into ones that do not overlap. Each tile of a grid keeps the box around what changed
/// inside it. Where what changed runs on across the edge between two tiles of a row, their boxes join, and
/// so do those of two rows that span the same tiles and meet at their edge. Scattered small changes thus
/// cost only their own pixels, and a large one is a few rectangles.
class ChangedAreas {
public:
    /// `tiles` is room to use, kept from one frame to the next.
    ChangedAreas(Vec2 window, std::vector<Box>& tiles)
        : window_{0, 0, truncate(window.x), truncate(window.y)}, columns_(tilesAlong(window_.right)),
          rows_(tilesAlong(window_.bottom)), tiles_(tiles) {
        tiles_.assign(static_cast<std::size_t>(columns_) * rows_, Box{});
    }

    void add(Box box) {
        box = box.within(window_);
        if (box.empty() || whole_)
            return;
        for (int row = box.top / tileSide; row <= (box.bottom - 1) / tileSide; ++row)
            for (int column = box.left / tileSide; column <= (box.right - 1) / tileSide; ++column) {
                Box& tile = tiles_[static_cast<std::size_t>(row) * columns_ + column];
                const Box part = box.within(tileAt(column, row));
                tile = tile.empty() ? part : tile.joined(part);
            }
    }

    void addWindow() { whole_ = true; }

    std::vector<Rect> rects() const {
        std::vector<Box> boxes = whole_ ? std::vector{window_} : joined();
        if (boxes.size() > mostChangedAreas)
            boxes = rowsOfTiles();
        long long area = 0;
        for (const Box& box : boxes)
            area += box.area();
        if (area * 100 > window_.area() * wholeWindowPercent)
            boxes = {window_};
        std::vector<Rect> rects;
        for (const Box& box : boxes)
            rects.push_back({{static_cast<float>(box.left), static_cast<float>(box.top)},
                             {static_cast<float>(box.right), static_cast<float>(box.bottom)}});
        return rects;
    }

private:
    /// What changed inside the tiles from `first` up to `end` of a row, which touch one another.
    struct Run {
        int first = 0;
        int end = 0;
        Box box;
    };

    static int tilesAlong(int pixels) { return (pixels + tileSide - 1) / tileSide; }

    Box tileAt(int column, int row) const {
        return Box{column * tileSide, row * tileSide, (column + 1) * tileSide, (row + 1) * tileSide}.within(
            window_);
    }

    const Box& tile(int column, int row) const {
        return tiles_[static_cast<std::size_t>(row) * columns_ + column];
    }

    /// The tiles' boxes, joined where they meet.
    std::vector<Box> joined() const {
        std::vector<Box> boxes;
        std::vector<Run> above;
        std::vector<Run> runs;
        for (int row = 0; row < rows_; ++row) {
            runs.clear();
            for (int column = 0; column < columns_; ++column) {
                const Box& box = tile(column, row);
                if (box.empty())
                    continue;
                const int edge = column * tileSide;
                if (!runs.empty() && runs.back().end == column && runs.back().box.right == edge &&
                    box.left == edge) {
                    runs.back().end = column + 1;
                    runs.back().box = runs.back().box.joined(box);
                } else {
                    runs.push_back({column, column + 1, box});
                }
            }
            // Both lists go from left to right, and runs of one row do not overlap.
            const int edge = row * tileSide;
            auto earlier = above.begin();
            for (Run& run : runs) {
                for (; earlier != above.end() && earlier->first < run.first; ++earlier)
                    boxes.push_back(earlier->box);
                if (earlier != above.end() && earlier->first == run.first && earlier->end == run.end &&
                    earlier->box.bottom == edge && run.box.top == edge)
                    run.box = run.box.joined((earlier++)->box);
            }
            for (; earlier != above.end(); ++earlier)
                boxes.push_back(earlier->box);
            std::swap(above, runs);
        }
        for (const Run& run : above)
            boxes.push_back(run.box);
        return boxes;
    }

    /// One box for each row of tiles that holds changes.
    std::vector<Box> rowsOfTiles() const {
        std::vector<Box> boxes;
        for (int row = 0; row < rows_; ++row) {
            Box joined;
            for (int column = 0; column < columns_; ++column)
                if (const Box& box = tile(column, row); !box.empty())
                    joined = joined.empty() ? box : joined.joined(box);
            if (!joined.empty())
                boxes.push_back(joined);
        }
        return boxes;
    }

    Box window_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<Box>& tiles_;
    bool whole_ = false;
};

Rect rectOf(Box box) {
    return {{static_cast<float>(box.left), static_cast<float>(box.top)},
            {static_cast<float>(box.right), static_cast<float>(box.bottom)}};
}

/// A change of a frame: the pixels of a quad, and its place in the list it was drawn in.
struct Change {
    Box box;
    std::size_t order = 0;
};

/// Where a quad drawn alike in both frames covers whatever lies under it, and its place in each list.
struct Cover {
    Box box;
    std::size_t order = 0;
    std::size_t earlierOrder = 0;
};

/// Covers smaller than this many pixels hide too little to be worth looking at.
constexpr long long leastCover = 2048;
/// A change cut by covers into more pieces than this is kept as those pieces.
constexpr std::size_t mostPieces = 32;

/// Which of the whole pixels along one side of an upright textured quad read only texels of `opaque`,
/// however they are filtered. `from` and `to` are the quad's edges, and `uvFrom` and `uvTo` the fractions of
/// the texture they show.
Interval readingOnly(Interval opaque, float from, float to, float uvFrom, float uvTo, int texels) {
    // A pixel samples around the texel place `a + b * column` and reads the texels on either side of it;
    // places beyond the texture are held at its first and last texels. A small margin, and a pixel left out
    // at each end, keep this clear of the rounding of the rasteriser's own arithmetic.
    constexpr double margin = 1.0 / 64;
    static constexpr double far = 1e9;
    const double b = (static_cast<double>(uvTo) - uvFrom) * texels / (static_cast<double>(to) - from);
    const double a =
        (uvFrom + (0.5 - from) * (static_cast<double>(uvTo) - uvFrom) / (to - from)) * texels - 0.5;
    const double least = opaque.begin == 0 ? -far : opaque.begin + margin;
    const double most = opaque.end == texels ? far : opaque.end - 1 - margin;
    double first = -far;
    double last = far;
    if (b > 0) {
        first = (least - a) / b;
        last = (most - a) / b;
    } else if (b < 0) {
        first = (most - a) / b;
        last = (least - a) / b;
    } else if (a < least || a > most) {
        return {};
    }
    const auto whole = [](double column) { return static_cast<int>(std::clamp(column, -far, far)); };
    return {whole(std::ceil(first)) + 1, whole(std::floor(last))};
}

/// The whole pixels that an upright opaque quad paints over whatever lies under it, whatever that is.
Box coverBoxOf(const Quad& quad, const DrawList::Batch& batch, Box reach) {
    if (!isOpaque(quad[0].color & quad[2].color) || !isUpright(quad))
        return {};
    const Vec2 from = quad[0].position;
    const Vec2 to = quad[2].position;
    Box box = Box{static_cast<int>(std::ceil(from.x)), static_cast<int>(std::ceil(from.y)),
                  static_cast<int>(std::floor(to.x)), static_cast<int>(std::floor(to.y))}
                  .within({truncate(batch.clip.min.x), truncate(batch.clip.min.y), truncate(batch.clip.max.x),
                           truncate(batch.clip.max.y)});
    // What the texture leaves of the box can only be smaller.
    if (box.area() < leastCover || box.within(reach).empty())
        return {};
    if (const Texture* texture = batch.texture.get()) {
        // The largest part that reads only one block of opaque texels.
        Box largest;
        for (const Texture::Block& block : texture->opaqueBlocks()) {
            const Interval columns =
                readingOnly(block.columns, from.x, to.x, quad[0].uv.x, quad[2].uv.x, texture->width());
            const Interval rows =
                readingOnly(block.rows, from.y, to.y, quad[0].uv.y, quad[2].uv.y, texture->height());
            if (const Box part = box.within({columns.begin, rows.begin, columns.end, rows.end});
                part.area() > largest.area())
                largest = part;
        }
        box = largest;
    }
    return box.area() >= leastCover ? box : Box{};
}

/// Adds the pixels of a change that no cover drawn after it hides. `earlier` tells in which list the
/// change was drawn.
void addUncovered(ChangedAreas& areas, const Change& change, bool earlier, std::span<const Cover> covers) {
    const auto orderOf = [&](const Cover& cover) { return earlier ? cover.earlierOrder : cover.order; };
    // The covers lie in the order of both lists, and only one that meets the change can hide any of it.
    const auto meets = [&](const Cover& cover) { return !cover.box.within(change.box).empty(); };
    auto cover =
        std::find_if(std::ranges::upper_bound(covers, change.order, {}, orderOf), covers.end(), meets);
    if (cover == covers.end())
        return areas.add(change.box);
    thread_local std::vector<Rect> pieces;
    pieces.assign(1, rectOf(change.box));
    for (; cover != covers.end() && !pieces.empty() && pieces.size() <= mostPieces; ++cover)
        if (meets(*cover))
            cutOut(pieces, rectOf(cover->box));
    for (const Rect& piece : pieces)
        areas.add(
            {truncate(piece.min.x), truncate(piece.min.y), truncate(piece.max.x), truncate(piece.max.y)});
}

/// Whether the batch's pixels are those that its texture holds now.
bool isCurrent(const DrawList::Batch& batch) {
    return !batch.texture || batch.texture->version() == batch.textureVersion;
}

bool sameBatch(const DrawList::Batch& a, const DrawList::Batch& b) {
    return a.texture == b.texture && a.textureVersion == b.textureVersion && a.clip == b.clip;
}

bool sameQuads(std::span<const Quad> a, std::span<const Quad> b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
}

std::uint64_t hashOf(const Quad& quad, const DrawList::Batch& batch) {
    // Compared as bytes, so there must be no padding between the fields.
    static_assert(sizeof(Quad) == 4 * (2 * sizeof(Vec2) + sizeof(Pixel)) && sizeof(Quad) % 8 == 0);
    std::array<std::uint64_t, sizeof(Quad) / 8> words;
    std::memcpy(words.data(), &quad, sizeof quad);
    std::uint64_t hash = reinterpret_cast<std::uintptr_t>(batch.texture.get());
    for (const std::uint64_t word : words) {
        hash = (hash ^ word) * 0x9E3779B97F4A7C15;
        hash ^= hash >> 29;
    }
    return hash;
}

/// Where the quads of a list are, by their hashes: for each hash, its quads in the order of the list.
class QuadPlaces {
public:
    static constexpr std::size_t none = static_cast<std::size_t>(-1);

    bool empty() const { return slots_.empty(); }

    template <class HashOf>
    void fill(std::size_t count, const HashOf& hashOf) {
        std::size_t size = 16;
        while (size < 2 * count)
            size *= 2;
        slots_.assign(size, Slot{});
        next_.assign(count, none);
        // From the back, so that each hash's quads come out in order.
        for (std::size_t place = count; place-- > 0;) {
            const std::uint64_t hash = hashOf(place);
            Slot& slot = slotOf(hash);
            next_[place] = slot.first;
            slot = {hash, place, true};
        }
    }

    void clear() {
        slots_.clear();
        next_.clear();
    }

    /// The first place from `from` on that holds a quad with that hash and that `matches`, or `none`.
    /// Places before `from` are never asked for again.
    template <class Matches>
    std::size_t find(std::uint64_t hash, std::size_t from, const Matches& matches) {
        Slot& slot = slotOf(hash);
        while (slot.first != none && slot.first < from)
            slot.first = next_[slot.first];
        std::size_t place = slot.first;
        while (place != none && !matches(place))
            place = next_[place];
        return place;
    }

private:
    struct Slot {
        std::uint64_t hash = 0;
        /// The first of its quads still to be asked for.
        std::size_t first = none;
        bool used = false;
    };

    /// The slot of that hash, or the empty one where it would go. Once a hash's quads have all been
    /// passed, its slot keeps the hash, so that no other takes it.
    Slot& slotOf(std::uint64_t hash) {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = static_cast<std::size_t>(hash ^ hash >> 32) & mask;; at = (at + 1) & mask) {
            Slot& slot = slots_[at];
            if (!slot.used || slot.hash == hash)
                return slot;
        }
    }

    std::vector<Slot> slots_;
    std::vector<std::size_t> next_;
};

} // namespace

void cutOut(std::vector<Rect>& rects, Rect hole) {
    for (std::size_t i = rects.size(); i-- > 0;) {
        const Rect rect = rects[i];
        const Rect hidden = rect.intersection(hole);
        if (hidden.empty())
            continue;
        // What is left: the rows above and below the hole, and beside it.
        const Rect parts[] = {{rect.min, {rect.max.x, hidden.min.y}},
                              {{rect.min.x, hidden.max.y}, rect.max},
                              {{rect.min.x, hidden.min.y}, {hidden.min.x, hidden.max.y}},
                              {{hidden.max.x, hidden.min.y}, {rect.max.x, hidden.max.y}}};
        rects[i] = rects.back();
        rects.pop_back();
        for (const Rect& part : parts)
            if (!part.empty())
                rects.push_back(part);
    }
}

Rect DrawList::coverOf(const Quad& quad, const Batch& batch, Rect reach) {
    return rectOf(
        coverBoxOf(quad, batch,
                   {static_cast<int>(std::floor(reach.min.x)), static_cast<int>(std::floor(reach.min.y)),
                    static_cast<int>(std::ceil(reach.max.x)), static_cast<int>(std::ceil(reach.max.y))}));
}

bool isUpright(const Quad& q) {
    const auto alongRow = [](const Vertex& left, const Vertex& right) {
        return left.position.y == right.position.y && left.uv.y == right.uv.y && left.color == right.color &&
               left.position.x < right.position.x;
    };
    const auto alongColumn = [](const Vertex& top, const Vertex& bottom) {
        return top.position.x == bottom.position.x && top.uv.x == bottom.uv.x &&
               top.position.y < bottom.position.y;
    };
    return alongRow(q[0], q[1]) && alongRow(q[3], q[2]) && alongColumn(q[0], q[3]) && alongColumn(q[1], q[2]);
}

void DrawList::reset(Vec2 windowSize, Color background) {
    const auto side = [](float length) {
        return static_cast<float>(std::clamp(truncate(length), 0, longestWindowSide));
    };
    size_ = {side(windowSize.x), side(windowSize.y)};
    background_ = toPixel(background.withAlpha(1));
    quads_.clear();
    batches_.clear();
    shapes_.clear();
    // A picture is held through the next frame. When another list drew the frame before, that list still
    // holds its pictures, and this one's are older: only a list that draws frame after frame keeps them.
    if (frame_ == Picture::frame())
        pictures_.swap(earlierPictures_);
    else
        earlierPictures_.clear();
    pictures_.clear();
    Picture::nextFrame();
    frame_ = Picture::frame();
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
        batches_.push_back({texture, texture ? texture->version() : 0, clip, quads_.size(), 0});
    quads_.push_back(quad);
    ++batches_.back().count;
}

void DrawList::markShape(std::size_t first) {
    // Fewer quads draw about as quickly as the blend that would lay their drawing down.
    constexpr std::size_t leastQuads = 8;
    if (first + leastQuads <= quads_.size() && batches_.back().first <= first && !batches_.back().texture)
        shapes_.push_back({first, quads_.size() - first});
}

void DrawList::keep(const std::shared_ptr<Picture>& picture) {
    if (pictures_.empty() || pictures_.back() != picture)
        pictures_.push_back(picture);
}

bool DrawList::drawsAs(const DrawList& earlier) const {
    if (size_ != earlier.size_ || background_ != earlier.background_ ||
        batches_.size() != earlier.batches_.size() || !sameQuads(quads_, earlier.quads_))
        return false;
    for (std::size_t i = 0; i < batches_.size(); ++i)
        if (!sameBatch(batches_[i], earlier.batches_[i]) || batches_[i].count != earlier.batches_[i].count ||
            !isCurrent(batches_[i]))
            return false;
    return true;
}

std::vector<Rect> DrawList::changesSince(const DrawList& earlier) const {
    // The room of these lists is kept from one call to the next: most frames of a still screen change a
    // little, and each would otherwise allocate all of them afresh.
    struct Room {
        std::vector<Box> tiles;
        std::vector<std::uint32_t> owners;
        std::vector<std::uint32_t> earlierOwners;
        std::vector<Change> changes;
        std::vector<Change> earlierChanges;
        std::vector<Cover> covers;
        std::vector<std::pair<std::size_t, std::size_t>> keptQuads;
        QuadPlaces places;
    };
    thread_local Room room;
    if (size_ != earlier.size_ || background_ != earlier.background_) {
        ChangedAreas areas(size_, room.tiles);
        areas.addWindow();
        return areas.rects();
    }
    if (drawsAs(earlier))
        return {};
    ChangedAreas areas(size_, room.tiles);

    // Quads are matched in order, so that one that moved in front of or behind another also counts as
    // changed. What is left over on either side changed.
    const auto batchOfEach = [](const DrawList& list, std::vector<std::uint32_t>& owners) {
        owners.clear();
        owners.reserve(list.quads_.size());
        for (std::uint32_t i = 0; i < list.batches_.size(); ++i)
            owners.insert(owners.end(), list.batches_[i].count, i);
    };
    std::vector<std::uint32_t>& owners = room.owners;
    std::vector<std::uint32_t>& earlierOwners = room.earlierOwners;
    batchOfEach(*this, owners);
    batchOfEach(earlier, earlierOwners);
    const auto batchOf = [&](std::size_t i) -> const Batch& { return batches_[owners[i]]; };
    const auto earlierBatchOf = [&](std::size_t j) -> const Batch& {
        return earlier.batches_[earlierOwners[j]];
    };
    const auto same = [&](std::size_t i, std::size_t j) {
        return sameBatch(batchOf(i), earlierBatchOf(j)) &&
               sameQuads({&quads_[i], 1}, {&earlier.quads_[j], 1});
    };
    // Changes are gathered first, so that those that a later quad hides in both frames can be left out.
    std::vector<Change>& changes = room.changes;
    std::vector<Change>& earlierChanges = room.earlierChanges;
    std::vector<Cover>& covers = room.covers;
    changes.clear();
    earlierChanges.clear();
    covers.clear();
    const auto gone = [&](std::size_t j) {
        earlierChanges.push_back({pixelsOf(earlier.quads_[j], earlierBatchOf(j).clip), j});
    };
    // The quads that are the same in both, as places in each list. Only those near a change can hide it.
    std::vector<std::pair<std::size_t, std::size_t>>& keptQuads = room.keptQuads;
    keptQuads.clear();
    const auto kept = [&](std::size_t i, std::size_t j) { keptQuads.emplace_back(i, j); };

    // Where each of the earlier quads is, by its hash, made when the first quad does not match.
    QuadPlaces& places = room.places;
    places.clear();
    std::size_t j = 0;
    for (std::size_t i = 0; i < quads_.size(); ++i) {
        const Batch& batch = batchOf(i);
        if (!isCurrent(batch)) {
            changes.push_back({pixelsOf(quads_[i], batch.clip), i});
            continue;
        }
        if (j < earlier.quads_.size() && same(i, j)) {
            kept(i, j++);
            continue;
        }
        if (places.empty() && !earlier.quads_.empty())
            places.fill(earlier.quads_.size(),
                        [&](std::size_t k) { return hashOf(earlier.quads_[k], earlierBatchOf(k)); });
        const std::size_t place = places.empty() ? QuadPlaces::none
                                                 : places.find(hashOf(quads_[i], batch), j,
                                                               [&](std::size_t k) { return same(i, k); });
        if (place != QuadPlaces::none) {
            for (; j < place; ++j)
                gone(j);
            kept(i, j++);
        } else {
            changes.push_back({pixelsOf(quads_[i], batch.clip), i});
        }
    }
    for (; j < earlier.quads_.size(); ++j)
        gone(j);
    Box reach;
    for (const auto* list : {&changes, &earlierChanges})
        for (const Change& change : *list)
            if (!change.box.empty())
                reach = reach.empty() ? change.box : reach.joined(change.box);
    // A cover hides only what its list draws before it, so one that lies before the first change of both
    // lists hides nothing. The quads kept lie in the order of both lists, and such covers are the first.
    constexpr std::size_t none = static_cast<std::size_t>(-1);
    const std::size_t firstChange = changes.empty() ? none : changes.front().order;
    const std::size_t firstEarlierChange = earlierChanges.empty() ? none : earlierChanges.front().order;
    if (!reach.empty())
        for (const auto& [i, earlierPlace] : keptQuads)
            if (i > firstChange || earlierPlace > firstEarlierChange)
                if (const Box box = coverBoxOf(quads_[i], batchOf(i), reach); !box.empty())
                    covers.push_back({box, i, earlierPlace});
    for (const Change& change : changes)
        addUncovered(areas, change, false, covers);
    for (const Change& change : earlierChanges)
        addUncovered(areas, change, true, covers);
    return areas.rects();
}

} // namespace tolvan
