#include "engine/gfx/rasteriser.h"

#include "engine/base/workers.h"
#include "engine/gfx/drawn_shapes.h"
#include "engine/gfx/drawn_sizes.h"
#include "engine/gfx/pixel_rows.h"
#include "engine/gfx/texture.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>
#include <numeric>
#include <optional>
#include <ranges>
#include <thread>
#include <utility>

namespace tolvan {
namespace {

using pixel_rows::fullWeight;

/// The pixels whose centres lie from `from` up to `to`, so that shapes that share an edge neither
/// overlap nor leave a gap.
Interval covered(float from, float to, Interval limits) {
    const auto firstAfter = [&](float edge) {
        const float place = std::clamp<float>(edge - 0.5f, limits.begin, limits.end);
        const int whole = static_cast<int>(place);
        return whole + (whole < place);
    };
    return {firstAfter(from), firstAfter(to)};
}

/// A texture coordinate in 256ths of a texel from the first texel's centre, kept inside the texture.
int texelPlace(float fraction, int texels) {
    return static_cast<int>(std::clamp(clamp01(fraction) * texels - 0.5f, 0.f, texels - 1.f) * 256 + 0.5f);
}

Pixel mixColors(Pixel from, Pixel to, float t) {
    return from == to ? from : pixel_rows::mix(from, to, static_cast<int>(clamp01(t) * fullWeight + 0.5f));
}

/// The texels from `least` up to the one after `most`, which sampling reads with it, inside a texture.
Interval withTexelAfter(int least, int most, int texels) {
    return {least, std::min(most + 1, texels - 1) + 1};
}

Interval within(Interval a, Interval b) {
    return {std::max(a.begin, b.begin), std::min(a.end, b.end)};
}

Rect boundsOf(const Quad& quad) {
    Rect bounds{quad[0].position, quad[0].position};
    // As `Rect::including` grows it, without a call for each vertex.
    for (const Vertex& vertex : quad)
        bounds = {{std::min(bounds.min.x, vertex.position.x), std::min(bounds.min.y, vertex.position.y)},
                  {std::max(bounds.max.x, vertex.position.x), std::max(bounds.max.y, vertex.position.y)}};
    return bounds;
}

/// Whether a quad's bounds lie wholly outside some whole pixels.
bool isOutside(Rect bounds, Rect area) {
    return bounds.max.x <= area.min.x || bounds.min.x >= area.max.x || bounds.max.y <= area.min.y ||
           bounds.min.y >= area.max.y;
}

/// Draws quads into the pixels of an area. Each pixel comes out as it would if the whole window were drawn:
/// spans are worked out from the clip alone, and the area only limits which of their pixels are written.
class Rasteriser {
public:
    /// Rasterisers that draw at once into parts of one target share the drawings, under the locks.
    Rasteriser(BitmapView target, DrawnSizes& drawn, std::mutex& drawnLock)
        : target_(target), drawn_(drawn), drawnLock_(drawnLock), samples_(target.width() + 3),
          places_(target.width() + 3) {}

    /// The pixels to write, until the next call: rectangles of whole pixels that do not overlap, from top
    /// to bottom by their first rows.
    void setAreas(std::span<const Rect> areas) { areas_ = areas; }
    /// The list's shapes, whose drawings are kept in `drawings`, and the list's first quad.
    void setShapes(std::span<const DrawList::Shape> shapes, const Quad* first, DrawnShapes& drawings,
                   std::mutex& lock) {
        shapes_ = shapes;
        firstQuad_ = first;
        shapeDrawings_ = &drawings;
        shapesLock_ = &lock;
    }

    void draw(const DrawList::Batch& batch, std::span<const Quad> quads) {
        texture_ = batch.texture.get();
        columns_ = {truncate(batch.clip.min.x), truncate(batch.clip.max.x)};
        rows_ = {truncate(batch.clip.min.y), truncate(batch.clip.max.y)};
        if (texture_ && std::ssize(mixedRow_) <= texture_->width())
            mixedRow_.resize(texture_->width() + 1);
        const Quad* const end = quads.data() + quads.size();
        for (const Quad* next = quads.data(); next < end; ++next) {
            // A shape that lies wholly among these quads may be laid down as it was drawn before.
            if (const std::span<const Quad> shape = shapeFrom(next, end);
                !shape.empty() && drawShape(batch, shape)) {
                next += shape.size() - 1;
                continue;
            }
            const Quad& quad = *next;
            // What a quad needs to be drawn is worked out once for all the areas that it reaches.
            if (!reached(boundsOf(quad)))
                continue;
            // Corners that are not numbers tell nothing of the texels read.
            const std::optional<Texture::Block> read = texture_ ? texelsRead(quad) : std::nullopt;
            if (read && !mayReadInk(*read))
                continue;
            flatQuad_ = read && readsOnlyFlat(*read);
            insideInk_ = read && readsInsideInk(*read);
            if (isUpright(quad)) {
                rectangle(quad[0], quad[2]);
            } else {
                triangle(&quad[0], &quad[1], &quad[2]);
                triangle(&quad[0], &quad[2], &quad[3]);
            }
        }
    }

private:
    /// Finds the areas that a quad or shape within `bounds` reaches, and whether it reaches any.
    bool reached(Rect bounds) {
        hits_.clear();
        for (const Rect& area : areas_) {
            if (area.min.y >= bounds.max.y)
                break;
            if (!isOutside(bounds, area))
                hits_.push_back(area);
        }
        return !hits_.empty();
    }

    /// The shape that starts at `quad`, if one does and ends before `end`.
    std::span<const Quad> shapeFrom(const Quad* quad, const Quad* end) {
        if (shapes_.empty())
            return {};
        const auto at = static_cast<std::size_t>(quad - firstQuad_);
        while (nextShape_ < shapes_.size() && shapes_[nextShape_].first < at)
            ++nextShape_;
        if (nextShape_ == shapes_.size() || shapes_[nextShape_].first != at ||
            shapes_[nextShape_].count > static_cast<std::size_t>(end - quad))
            return {};
        return {quad, shapes_[nextShape_].count};
    }

    /// Lays down a shape as it was drawn before, or makes its drawing from the second frame on that draws
    /// it the same; false when it is to be drawn quad by quad.
    bool drawShape(const DrawList::Batch& batch, std::span<const Quad> quads) {
        Rect bounds = boundsOf(quads.front());
        for (const Quad& quad : quads.subspan(1)) {
            const Rect more = boundsOf(quad);
            bounds = bounds.including(more.min).including(more.max);
        }
        if (!reached(bounds))
            return true;
        // A quad covers only pixels whose centres lie inside it, and only inside the clip.
        const Interval columns =
            within({static_cast<int>(std::floor(bounds.min.x)), static_cast<int>(std::ceil(bounds.max.x))},
                   within(columns_, {0, target_.width()}));
        const Interval rows =
            within({static_cast<int>(std::floor(bounds.min.y)), static_cast<int>(std::ceil(bounds.max.y))},
                   within(rows_, {0, target_.height()}));
        if (columns.empty() || rows.empty())
            return true;
        const DrawnShapes::Drawing* drawing = nullptr;
        {
            const std::scoped_lock lock(*shapesLock_);
            const DrawnShapes::Key key(quads, batch.clip);
            drawing = shapeDrawings_->find(key);
            if (!drawing) {
                const std::size_t pixels = static_cast<std::size_t>(columns.size()) * rows.size();
                if (DrawnShapes::Drawing* made = shapeDrawings_->add(key, pixels)) {
                    made->columns = columns;
                    made->rows = rows;
                    if (overlaps(batch, quads, columns, rows))
                        shapeDrawings_->leaveEmpty(key);
                    else
                        makeShape(*made, batch, quads);
                    drawing = made;
                }
            }
        }
        if (!drawing || !drawing->kept())
            return false;
        for (const Rect& area : hits_) {
            setArea(area);
            const Interval drawn = within(drawing->columns, areaColumns_);
            for (int y = std::max(drawing->rows.begin, areaRows_.begin);
                 y < std::min(drawing->rows.end, areaRows_.end); ++y) {
                const Interval inked = within(drawing->inked[y - drawing->rows.begin], drawn);
                if (!inked.empty())
                    pixel_rows::blend(target_.row(y) + inked.begin,
                                      drawing->row(y) + (inked.begin - drawing->columns.begin), inked.size(),
                                      whitePixel);
            }
        }
        return true;
    }

    /// Whether any two of a shape's quads reach the same pixel, found from the spans that they cover.
    bool overlaps(const DrawList::Batch& batch, std::span<const Quad> quads, Interval columns,
                  Interval rows) {
        Rasteriser spans(target_, drawn_, drawnLock_);
        std::vector<std::pair<int, Interval>> covered;
        spans.covered_ = &covered;
        const Rect area = rectOf(columns, rows);
        spans.setAreas(std::span(&area, 1));
        spans.draw(batch, quads);
        std::ranges::sort(covered, {},
                          [](const auto& span) { return std::pair(span.first, span.second.begin); });
        return std::ranges::adjacent_find(covered, [](const auto& a, const auto& b) {
                   return a.first == b.first && b.second.begin < a.second.end;
               }) != covered.end();
    }

    /// Draws a shape that overlaps nowhere into its drawing, over transparent pixels.
    void makeShape(DrawnShapes::Drawing& drawing, const DrawList::Batch& batch, std::span<const Quad> quads) {
        const int width = drawing.columns.size();
        drawing.pixels.assign(static_cast<std::size_t>(width) * drawing.rows.size(), 0);
        // Drawn where the shape lies in the window, so that every pixel comes out as it does there.
        const std::ptrdiff_t before =
            static_cast<std::ptrdiff_t>(drawing.rows.begin) * width + drawing.columns.begin;
        const auto origin = reinterpret_cast<Pixel*>(reinterpret_cast<std::uintptr_t>(drawing.pixels.data()) -
                                                     static_cast<std::uintptr_t>(before) * sizeof(Pixel));
        Rasteriser shape(BitmapView(origin, target_.width(), target_.height(), width), drawn_, drawnLock_);
        const Rect area = rectOf(drawing.columns, drawing.rows);
        shape.setAreas(std::span(&area, 1));
        shape.draw(batch, quads);
        drawing.inked.resize(drawing.rows.size());
        for (int y = drawing.rows.begin; y < drawing.rows.end; ++y) {
            const Pixel* row = drawing.row(y);
            Interval& inked = drawing.inked[y - drawing.rows.begin];
            const auto shown = [](Pixel pixel) { return pixel != 0; };
            const Pixel* first = std::find_if(row, row + width, shown);
            const Pixel* last =
                std::find_if(std::reverse_iterator(row + width), std::reverse_iterator(first), shown).base();
            inked = {drawing.columns.begin + static_cast<int>(first - row),
                     drawing.columns.begin + static_cast<int>(last - row)};
        }
    }

    static Rect rectOf(Interval columns, Interval rows) {
        return {{static_cast<float>(columns.begin), static_cast<float>(rows.begin)},
                {static_cast<float>(columns.end), static_cast<float>(rows.end)}};
    }

    /// The texels that a textured quad may read, each way, or nothing where its corners are not numbers.
    /// Every place that it samples lies between those of its corners, but for rounding, and reads the texel
    /// at or before it and the one after; the sampling holds places inside the texture.
    std::optional<Texture::Block> texelsRead(const Quad& quad) const {
        if (!std::ranges::all_of(quad, [](const Vertex& vertex) {
                return std::isfinite(vertex.uv.x) && std::isfinite(vertex.uv.y);
            }))
            return std::nullopt;
        const auto along = [&](auto of, int texels) {
            float least = of(quad[0].uv);
            float most = least;
            for (const Vertex& vertex : quad) {
                least = std::min(least, of(vertex.uv));
                most = std::max(most, of(vertex.uv));
            }
            constexpr float rounding = 1.f / 64;
            const auto texel = [&](float fraction) {
                return std::clamp(static_cast<int>(std::floor(clamp01(fraction) * texels - 0.5f)), 0,
                                  texels - 1);
            };
            return withTexelAfter(texel(least - rounding / texels), texel(most + rounding / texels), texels);
        };
        return Texture::Block{along([](Vec2 uv) { return uv.x; }, texture_->width()),
                              along([](Vec2 uv) { return uv.y; }, texture_->height())};
    }

    /// Whether any of the texels that a textured quad may read is not transparent.
    bool mayReadInk(const Texture::Block& read) const {
        const auto meets = [](Interval read, Interval inked) {
            return read.begin < inked.end && read.end > inked.begin;
        };
        return meets(read.columns, texture_->inkedColumns()) && meets(read.rows, texture_->inkedRows());
    }

    /// The texels that the pixels of a row from one sampled at `first` to one sampled at `last` read: those
    /// at or before the places between, held inside the texture, and the ones after them.
    Texture::Block texelsRead(pixel_rows::FixedPoint first, pixel_rows::FixedPoint last) const {
        const auto along = [](int from, int to, int texels) {
            const int lastPlace = (texels - 1) << 16;
            return withTexelAfter(std::clamp(std::min(from, to), 0, lastPlace) >> 16,
                                  std::clamp(std::max(from, to), 0, lastPlace) >> 16, texels);
        };
        return {along(first.x, last.x, texture_->width()), along(first.y, last.y, texture_->height())};
    }

    /// Whether all the texels that a textured quad may read lie in one of its texture's flat blocks: then
    /// every pixel that it draws is their colour under the tint.
    bool readsOnlyFlat(const Texture::Block& read) const {
        const auto inside = [](Interval read, Interval block) {
            return block.begin <= read.begin && read.end <= block.end;
        };
        return std::ranges::any_of(texture_->flatBlocks(), [&](const Texture::Block& flat) {
            return inside(read.columns, flat.columns) && inside(read.rows, flat.rows);
        });
    }

    /// Whether all the texels that a textured quad may read lie inside the inked columns of their rows: then
    /// every pixel that it covers may read ink.
    bool readsInsideInk(const Texture::Block& read) const {
        return std::ranges::all_of(std::views::iota(read.rows.begin, read.rows.end), [&](int row) {
            const Interval inked = texture_->inkedColumns(row);
            return inked.begin <= read.columns.begin && read.columns.end <= inked.end;
        });
    }

    void setArea(Rect area) {
        areaColumns_ = {truncate(area.min.x), truncate(area.max.x)};
        areaRows_ = {truncate(area.min.y), truncate(area.max.y)};
    }

    void rectangle(const Vertex& first, const Vertex& last) {
        const Interval rows = covered(first.position.y, last.position.y, rows_);
        const Interval columns = covered(first.position.x, last.position.x, columns_);
        if (columns.empty() || rows.empty())
            return;
        if (!texture_) {
            for (const Rect& area : hits_) {
                setArea(area);
                const Interval drawn = within(columns, areaColumns_);
                if (!drawn.empty())
                    for (int y = std::max(rows.begin, areaRows_.begin); y < std::min(rows.end, areaRows_.end);
                         ++y) {
                        if (covered_)
                            covered_->emplace_back(y, drawn);
                        else
                            pixel_rows::fill(target_.row(y) + drawn.begin, drawn.size(),
                                             rowColor(first, last, y));
                    }
            }
            return;
        }
        // Where the rectangle's columns and rows read does not depend on the clip, so that a drawing of
        // the whole serves any part of it.
        const Interval window{0, target_.width()};
        whole_ = {covered(first.position.x, last.position.x, window),
                  covered(first.position.y, last.position.y, {0, target_.height()})};
        placed_ = false;
        drawingLookedUp_ = false;
        for (const Rect& area : hits_) {
            setArea(area);
            areaOfRectangle(first, last, within(rows, areaRows_), within(columns, areaColumns_));
        }
    }

    /// The part of a textured rectangle inside one area.
    void areaOfRectangle(const Vertex& first, const Vertex& last, Interval rows, Interval drawn) {
        if (drawn.empty() || rows.empty())
            return;
        if (!std::exchange(placed_, true)) {
            placeColumns(first, last);
            placeRows(first, last);
        }
        // Rows of one colour stay so however they are filtered, and are filled.
        if (!std::exchange(drawingLookedUp_, true)) {
            plain_ = texture_->plainRows();
            drawing_ =
                !plain_ && !flatQuad_ && !texture_->alikeRows() && resampled() ? drawingOfWhole() : nullptr;
        }
        // Where every row of the texture is the same, every row of the rectangle reads what its first does.
        const Pixel* alikeRow = nullptr;
        Interval alikeShown;
        bool alikeRead = false;
        // Only the columns inside both the clip and the area are written.
        const int skipped = drawn.begin - whole_.columns.begin;
        const int* places = places_.data() + skipped;
        for (int y = rows.begin; y < rows.end; ++y) {
            const Pixel tint = rowColor(first, last, y);
            Pixel* target = target_.row(y) + drawn.begin;
            const int row = y - whole_.rows.begin;
            if (plain_ || flatQuad_) {
                const Interval shown = columnsShown(places, drawn.size(), rowPlaces_[row]);
                const Pixel color = plain_ ? plainColor(rowPlaces_[row]) : texture_->flatColor();
                if (!shown.empty())
                    pixel_rows::fill(target + shown.begin, shown.size(), pixel_rows::tinted(color, tint));
            } else if (drawing_) {
                const Interval shown = inside(drawing_->inked[row], skipped, drawn.size());
                put(target, drawing_->row(row) + skipped, shown, tint);
            } else if (oneToOne_ && (rowPlaces_[row] & 255) && tint == whitePixel && texture_->opaque()) {
                // Texels that are copied as they are mix between two rows straight into the target.
                mixRows(target, rowPlaces_[row] >> 8, places[0] >> 8, drawn.size(), rowPlaces_[row] & 255);
            } else if (texture_->alikeRows()) {
                if (!std::exchange(alikeRead, true))
                    alikeRow = textureRow(places, skipped, drawn.size(), 0, alikeShown);
                put(target, alikeRow, alikeShown, tint);
            } else {
                Interval shown;
                const Pixel* source = textureRow(places, skipped, drawn.size(), rowPlaces_[row], shown);
                put(target, source, shown, tint);
            }
        }
    }

    /// Whether the rectangle's pixels are not simply its texels.
    bool resampled() const {
        return !oneToOne_ || std::ranges::any_of(rowPlaces_, [](int place) { return place & 255; });
    }

    /// The drawing of the whole rectangle, if it is worth keeping.
    const DrawnSizes::Drawing* drawingOfWhole() {
        const DrawnSizes::Key key(*texture_, std::span(places_).first(whole_.columns.size()), rowPlaces_);
        // Held while a drawing is made, so that no other rasteriser finds it before it is filled.
        const std::scoped_lock lock(drawnLock_);
        if (const DrawnSizes::Drawing* known = drawn_.find(key))
            return known;
        DrawnSizes::Drawing* made = drawn_.add(key);
        return made ? &make(*made) : nullptr;
    }

    static Pixel rowColor(const Vertex& first, const Vertex& last, int y) {
        return mixColors(first.color, last.color,
                         (y + 0.5f - first.position.y) / (last.position.y - first.position.y));
    }

    /// Those of the columns from `from` that lie inside a row's `count`, counted from `from`.
    static Interval inside(Interval inked, int from, int count) {
        return {std::max(inked.begin - from, 0), std::min(inked.end - from, count)};
    }

    /// Lays those of a row's pixels over the target, with their columns counted alike.
    void put(Pixel* target, const Pixel* source, Interval shown, Pixel tint) const {
        if (shown.empty())
            return;
        if (tint == whitePixel && texture_->opaque())
            std::copy_n(source + shown.begin, shown.size(), target + shown.begin);
        else
            pixel_rows::blend(target + shown.begin, source + shown.begin, shown.size(), tint);
    }

    /// Works out once where in a texture's row each column of the whole rectangle reads.
    void placeColumns(const Vertex& first, const Vertex& last) {
        const Interval columns = whole_.columns;
        oneToOne_ = true;
        for (int i = 0; i < columns.size(); ++i) {
            const float t =
                (columns.begin + i + 0.5f - first.position.x) / (last.position.x - first.position.x);
            places_[i] = texelPlace(mix(first.uv.x, last.uv.x, t), texture_->width());
            oneToOne_ &= places_[i] == (places_[0] & ~255) + 256 * i;
        }
        // The first and last columns may be held at the texture's edge.
        texelByTexel_ = columns.size() >= 3;
        for (int i = 2; texelByTexel_ && i < columns.size() - 1; ++i)
            texelByTexel_ = places_[i] == places_[1] + 256 * (i - 1);
        std::fill_n(places_.data() + columns.size(), 3, 0);
    }

    /// And where in the texture each of its rows reads.
    void placeRows(const Vertex& first, const Vertex& last) {
        rowPlaces_.resize(whole_.rows.size());
        for (int i = 0; i < whole_.rows.size(); ++i) {
            const float t =
                (whole_.rows.begin + i + 0.5f - first.position.y) / (last.position.y - first.position.y);
            rowPlaces_[i] = texelPlace(mix(first.uv.y, last.uv.y, t), texture_->height());
        }
    }

    /// Fills a drawing of the whole rectangle.
    const DrawnSizes::Drawing& make(DrawnSizes::Drawing& drawing) {
        for (int row = 0; row < whole_.rows.size(); ++row) {
            Interval& shown = drawing.inked[row];
            const Pixel* source =
                textureRow(places_.data(), 0, whole_.columns.size(), rowPlaces_[row], shown);
            Pixel* into = drawing.row(row);
            if (shown.empty())
                shown = {};
            std::fill(into, into + std::max(shown.begin, 0), 0);
            std::copy_n(source + shown.begin, shown.size(), into + shown.begin);
            std::fill(into + std::max(shown.end, shown.begin), into + drawing.width, 0);
        }
        return drawing;
    }

    /// The filtered texels under `count` columns that read at `places`, untinted, for the columns `shown`;
    /// the others read only transparent texels. Both count columns from the first, which comes `skipped`
    /// columns after the whole rectangle's first.
    const Pixel* textureRow(const int* places, int skipped, int count, int rowPlace, Interval& shown) {
        const int upper = rowPlace >> 8;
        const int weight = rowPlace & 255;
        shown = columnsShown(places, count, rowPlace);
        if (shown.empty())
            return nullptr;

        const auto [least, most] = std::minmax(places[shown.begin], places[shown.end - 1]);
        const Interval read{least >> 8, std::min((most >> 8) + 2, texture_->width())};
        const Pixel* source = texture_->bitmap().row(upper);
        if (weight != 0 && !within(texture_->unlikeBelow(upper), read).empty()) {
            mixRows(&mixedRow_[read.begin], upper, read.begin, read.size(), weight);
            source = mixedRow_.data();
        }
        if (oneToOne_)
            return source + (places[0] >> 8);
        if (texelByTexel_) {
            // Every column inside lies as far between the same two neighbours, as when a picture drawn at
            // its own size moves by part of a pixel: the row mixes with itself one texel along.
            const int last = whole_.columns.size() - 1;
            const Interval inside = within(shown, {1 - skipped, last - skipped});
            if (!inside.empty()) {
                const Pixel* left = source + (places[inside.begin] >> 8);
                pixel_rows::mix(samples_.data() + inside.begin, left, left + 1, inside.size(),
                                places[inside.begin] & 255);
            }
            for (const int end : {-skipped, last - skipped})
                if (end >= shown.begin && end < shown.end && (end < inside.begin || end >= inside.end)) {
                    const int place = places[end];
                    samples_[end] =
                        pixel_rows::mix(source[place >> 8], source[(place >> 8) + 1], place & 255);
                }
            return samples_.data();
        }
        pixel_rows::resample(samples_.data() + shown.begin, source, places + shown.begin, shown.size());
        return samples_.data();
    }

    /// Writes the `count` texels from `column` on that lie between the texture's row `upper` and the one
    /// below it, as `weight` mixes them: outside the columns in which the two differ, those of the row.
    void mixRows(Pixel* into, int upper, int column, int count, int weight) const {
        const Bitmap& bitmap = texture_->bitmap();
        const Pixel* row = bitmap.row(upper) + column;
        const Interval unlike = within(texture_->unlikeBelow(upper), {column, column + count});
        if (unlike.empty())
            return void(std::copy_n(row, count, into));
        const int begin = unlike.begin - column;
        const int end = unlike.end - column;
        std::copy_n(row, begin, into);
        pixel_rows::mix(into + begin, row + begin, bitmap.row(upper + 1) + column + begin, end - begin,
                        weight);
        std::copy_n(row + end, count - end, into + end);
    }

    /// Which of `count` columns that read at `places` read any texel that is not transparent in the row at
    /// `rowPlace`.
    Interval columnsShown(const int* places, int count, int rowPlace) const {
        const int upper = rowPlace >> 8;
        const int lower = upper + ((rowPlace & 255) != 0);
        return columnsReading(places, texture_->inkedColumns(upper).joined(texture_->inkedColumns(lower)),
                              count);
    }

    /// What any column of a texture of plain rows reads in the row at `rowPlace`.
    Pixel plainColor(int rowPlace) const {
        const int upper = rowPlace >> 8;
        const int weight = rowPlace & 255;
        const Bitmap& bitmap = texture_->bitmap();
        return pixel_rows::mix(bitmap.row(upper)[0], bitmap.row(upper + (weight != 0))[0], weight);
    }

    /// Which of a rectangle's columns read any of those texels.
    static Interval columnsReading(const int* places, Interval texels, int count) {
        if (texels.empty())
            return {};
        const int least = texels.begin * 256 - 255;
        const int most = texels.end * 256 - 1;
        // Mostly every column does, and the places run one way, so the ends tell.
        const auto reads = [&](int place) { return place >= least && place <= most; };
        if (reads(places[0]) && reads(places[count - 1]))
            return {0, count};
        const bool mirrored = places[0] > places[count - 1];
        const auto countWhile = [&](auto holds) {
            return static_cast<int>(std::partition_point(places, places + count, holds) - places);
        };
        return {countWhile([&](int place) { return mirrored ? place > most : place < least; }),
                countWhile([&](int place) { return mirrored ? place >= least : place <= most; })};
    }

    void triangle(const Vertex* top, const Vertex* middle, const Vertex* bottom) {
        const auto order = [](const Vertex*& a, const Vertex*& b) {
            if (b->position.y < a->position.y)
                std::swap(a, b);
        };
        order(top, middle);
        order(middle, bottom);
        order(top, middle);
        const Interval covering = covered(top->position.y, bottom->position.y, rows_);
        const auto [leftmost, rightmost] =
            std::minmax({top->position.x, middle->position.x, bottom->position.x});
        const Edges edges{*top, *middle, *bottom, columns_, texture_};
        for (const Rect& area : hits_) {
            setArea(area);
            // A row covers the pixels whose centres lie between where it crosses two edges, which lie
            // between the vertices but for rounding, so an area a pixel or more beside them holds none of it.
            if (rightmost + 1 <= areaColumns_.begin || leftmost - 1 >= areaColumns_.end)
                continue;
            const Interval rows = within(covering, areaRows_);
            // Where each row's span lies is worked out for all the rows first, four at a time: the rows do
            // not wait on one another.
            spans_.clear();
            for (int row = rows.begin; row < rows.end; row += rowsAtOnce) {
                const Crossings crossings = edges.crossings(row);
                for (int i = 0; i < rowsAtOnce && row + i < rows.end; ++i)
                    addSpan(edges, row + i,
                            {crossings.longT[i],
                             crossings.shortT[i],
                             crossings.longX[i],
                             crossings.shortX[i],
                             {crossings.begin[i], crossings.end[i]},
                             crossings.from[i],
                             crossings.to[i],
                             {crossings.startX[i], crossings.startY[i]},
                             {crossings.endX[i], crossings.endY[i]}});
            }
            for (const Span& span : spans_)
                triangleRow(span);
        }
    }

    static constexpr int rowsAtOnce = 4;
    using Floats = float __attribute__((vector_size(rowsAtOnce * sizeof(float))));
    using Ints = int __attribute__((vector_size(rowsAtOnce * sizeof(int))));

    /// Where rows cross a triangle's long edge and the short one beside them, as fractions of the edges and
    /// as places, and the columns that they cover.
    struct Crossings {
        Floats longT;
        Floats shortT;
        Floats longX;
        Floats shortX;
        Ints begin;
        Ints end;
        /// How far across the row the centres of the first and the last column lie.
        Floats from;
        Floats to;
        /// And where in the texture, if there is one, they read.
        Ints startX;
        Ints startY;
        Ints endX;
        Ints endY;
    };

    /// The same for one row.
    struct Crossing {
        float longT;
        float shortT;
        float longX;
        float shortX;
        Interval columns;
        float from;
        float to;
        /// Where in the texture, if there is one, the first and the last column read.
        pixel_rows::FixedPoint start;
        pixel_rows::FixedPoint end;
    };

    /// A triangle's vertices from the top down, which work out where several rows cross its edges at once.
    struct Edges {
        const Vertex& top;
        const Vertex& middle;
        const Vertex& bottom;
        Interval columns;
        const Texture* texture;

        Crossings crossings(int row) const {
            const auto clamped01 = [](Floats value) {
                return value > 1 ? Floats{} + 1 : value > 0 ? value : Floats{};
            };
            const auto repeated = [](float value) { return Floats{} + value; };
            const Floats y = __builtin_convertvector((Ints{0, 1, 2, 3} + row), Floats) + 0.5f;
            const Ints above = y < middle.position.y;
            const Floats upperY = above ? repeated(top.position.y) : repeated(middle.position.y);
            const Floats lowerY = above ? repeated(middle.position.y) : repeated(bottom.position.y);
            const Floats upperX = above ? repeated(top.position.x) : repeated(middle.position.x);
            const Floats lowerX = above ? repeated(middle.position.x) : repeated(bottom.position.x);
            Crossings crossings{};
            crossings.longT = clamped01((y - top.position.y) / (bottom.position.y - top.position.y));
            crossings.shortT = clamped01((y - upperY) / (lowerY - upperY));
            crossings.longX = top.position.x + (bottom.position.x - top.position.x) * crossings.longT;
            crossings.shortX = upperX + (lowerX - upperX) * crossings.shortT;
            const Ints longLeft = crossings.longX < crossings.shortX;
            // As `covered` finds them.
            const Floats least = repeated(static_cast<float>(columns.begin));
            const Floats most = repeated(static_cast<float>(columns.end));
            const auto firstAfter = [&](Floats edge) {
                Floats place = edge - 0.5f;
                place = place < least ? least : most < place ? most : place;
                const Ints whole = __builtin_convertvector(place, Ints);
                return whole - (__builtin_convertvector(whole, Floats) < place);
            };
            const Floats left = longLeft ? crossings.longX : crossings.shortX;
            const Floats right = longLeft ? crossings.shortX : crossings.longX;
            crossings.begin = firstAfter(left);
            crossings.end = firstAfter(right);
            crossings.from =
                (__builtin_convertvector(crossings.begin, Floats) + 0.5f - left) / (right - left);
            crossings.to = (__builtin_convertvector(crossings.end, Floats) - 0.5f - left) / (right - left);
            if (!texture)
                return crossings;
            // In 65536ths of a texel from the first texel's centre, from the texture coordinates, kept inside
            // the texture, that the two ends of a row mix.
            const auto along = [&](float Vec2::*axis, int texels, Ints& start, Ints& end) {
                const float topUV = top.uv.*axis;
                const float middleUV = middle.uv.*axis;
                const float bottomUV = bottom.uv.*axis;
                const Floats longUV = topUV + (bottomUV - topUV) * crossings.longT;
                const Floats upperUV = above ? repeated(topUV) : repeated(middleUV);
                const Floats lowerUV = above ? repeated(middleUV) : repeated(bottomUV);
                const Floats shortUV = upperUV + (lowerUV - upperUV) * crossings.shortT;
                const Floats leftUV = longLeft ? longUV : shortUV;
                const Floats rightUV = longLeft ? shortUV : longUV;
                const auto fixed = [&](Floats fraction) {
                    return __builtin_convertvector(
                        (clamped01(fraction) * static_cast<float>(texels) - 0.5f) * 65536.f, Ints);
                };
                start = fixed(leftUV + (rightUV - leftUV) * crossings.from);
                end = fixed(leftUV + (rightUV - leftUV) * crossings.to);
            };
            along(&Vec2::x, texture->width(), crossings.startX, crossings.endX);
            along(&Vec2::y, texture->height(), crossings.startY, crossings.endY);
            return crossings;
        }
    };

    /// The span of a row that crosses the long edge at `longT` and `longX` and the short one beside it at
    /// `shortT` and `shortX`, if it reaches the area's columns.
    void addSpan(const Edges& edges, int row, const Crossing& crossing) {
        const auto& [longT, shortT, longX, shortX, columns, from, to, start, end] = crossing;
        // Rows outside the area's columns need no more than where they lie.
        const Interval drawn = within(columns, areaColumns_);
        if (drawn.empty())
            return;
        const float y = row + 0.5f;
        const Vertex& upper = y < edges.middle.position.y ? edges.top : edges.middle;
        const Vertex& lower = y < edges.middle.position.y ? edges.middle : edges.bottom;
        const Pixel onLong = mixColors(edges.top.color, edges.bottom.color, longT);
        const Pixel onShort = mixColors(upper.color, lower.color, shortT);
        const bool longLeft = longX < shortX;
        const Pixel left = longLeft ? onLong : onShort;
        const Pixel right = longLeft ? onShort : onLong;
        Span& span = spans_.emplace_back(
            Span{row, columns, drawn, mixColors(left, right, from), mixColors(left, right, to)});
        if (texture_) {
            span.start = start;
            span.step = pixel_rows::sampleStep(start, end, columns.size());
        }
    }

    /// A row of a triangle: the columns that it covers and those of them inside the area, the tints of the
    /// first and the last, and where in the texture they read.
    struct Span {
        int row;
        Interval columns;
        Interval drawn;
        Pixel first;
        Pixel last;
        pixel_rows::FixedPoint start{};
        pixel_rows::FixedPoint step{};
    };

    void triangleRow(const Span& span) {
        const auto& [row, columns, drawn, first, last, start, step] = span;
        Pixel* const inWindow = target_.row(row) + columns.begin;
        const int skipped = drawn.begin - columns.begin;
        const auto at = [&](int i) {
            return pixel_rows::FixedPoint{start.x + i * step.x, start.y + i * step.y};
        };
        // Shading steps along the whole span, of which only the pixels inside the area are worked out, and of
        // a textured span only those that may read ink: the others would lay a transparent pixel over theirs.
        Interval part{skipped, skipped + drawn.size()};
        if (texture_) {
            if (!insideInk_) {
                part = within(part, inkedPart(at, columns.size()));
                if (ragged())
                    part = readingInk(part, at);
            }
            if (part.empty())
                return;
            // Under one tint only the sampling depends on where a pixel lies in the span, and over a flat
            // block not even that: a quad that reads more than a flat block may still have rows that read
            // only inside one.
            const bool flat = flatQuad_ || (!texture_->flatBlocks().empty() &&
                                            readsOnlyFlat(texelsRead(at(part.begin), at(part.end - 1))));
            if (flat && first == last)
                return pixel_rows::fill(inWindow + part.begin, part.size(),
                                        pixel_rows::tinted(texture_->flatColor(), first));
            if (first == last)
                return pixel_rows::sampleOver(inWindow + part.begin, texture_->bitmap(), at(part.begin), step,
                                              part.size(), first);
            if (flat)
                std::fill(samples_.data() + part.begin, samples_.data() + part.end, texture_->flatColor());
            else
                pixel_rows::sampleStepping(samples_.data() + part.begin, texture_->bitmap(), at(part.begin),
                                           step, part.size());
        }
        if (covered_)
            return void(
                covered_->emplace_back(row, Interval{columns.begin + part.begin, columns.begin + part.end}));
        if (first != last)
            pixel_rows::blendShaded(inWindow, texture_ ? samples_.data() : nullptr, columns.size(), first,
                                    last, part.begin, part.end);
        else
            pixel_rows::fill(inWindow + part.begin, part.size(), first);
    }

    /// Those of a span's `count` pixels, sampled at `at`, that may read a texel that is not transparent.
    template <class Places>
    Interval inkedPart(const Places& at, int count) const {
        const Interval columns = texture_->inkedColumns();
        const Interval rows = texture_->inkedRows();
        if (columns.empty() || rows.empty())
            return {};
        // As the sampling holds places inside the texture, and reads each with the texel after it.
        const auto texel = [](int place, int texels) {
            return std::clamp(place, 0, (texels - 1) << 16) >> 16;
        };
        const auto along = [&](auto placeOf, int texels, Interval inked) {
            // Where the texels read lie as far out as the inked ones, as the sampling holds them, every
            // pixel may read ink.
            if (inked.begin <= 1 && inked.end >= texels)
                return Interval{0, count};
            const auto reads = [&](int i) { return texel(placeOf(at(i)), texels); };
            const bool rising = reads(0) <= reads(count - 1);
            // Those from the first that do, which are all of them where the last does and none where the
            // first does not.
            const auto countWhile = [&](auto holds) {
                if (!holds(0))
                    return 0;
                if (holds(count - 1))
                    return count;
                return *std::ranges::partition_point(std::views::iota(1, count - 1), holds);
            };
            // The texel before the first inked one reads that one too.
            const int least = inked.begin - 1;
            const int most = inked.end - 1;
            return rising ? Interval{countWhile([&](int i) { return reads(i) < least; }),
                                     countWhile([&](int i) { return reads(i) <= most; })}
                          : Interval{countWhile([&](int i) { return reads(i) > most; }),
                                     countWhile([&](int i) { return reads(i) >= least; })};
        };
        return within(along([](pixel_rows::FixedPoint p) { return p.x; }, texture_->width(), columns),
                      along([](pixel_rows::FixedPoint p) { return p.y; }, texture_->height(), rows));
    }

    /// Whether the texture's rows are inked across unlike columns, so that where a span reads tells more
    /// of which of its pixels may show than the texture's inked columns and rows do.
    bool ragged() {
        if (raggedOf_ == texture_ && raggedVersion_ == texture_->version())
            return !nearInk_.empty();
        raggedOf_ = texture_;
        raggedVersion_ = texture_->version();
        nearInk_.clear();
        const Interval rows = texture_->inkedRows();
        const Interval all = texture_->inkedColumns();
        if (std::ranges::all_of(std::views::iota(rows.begin, rows.end), [&](int row) {
                const Interval inked = texture_->inkedColumns(row);
                return inked.begin == all.begin && inked.end == all.end;
            }))
            return false;
        // A pixel that samples at a row and a column reads that texel, the one after it and those below
        // them, so it may read ink where the column lies inside the inked columns of either row or just
        // before them.
        const int height = texture_->height();
        nearInk_.resize(height);
        for (int row = 0; row < height; ++row) {
            const Interval below = row + 1 < height ? texture_->inkedColumns(row + 1) : Interval{};
            const Interval inked = texture_->inkedColumns(row).joined(below);
            nearInk_[row] = inked.empty() ? Interval{} : Interval{inked.begin - 1, inked.end};
        }
        return true;
    }

    /// Those of a span's pixels `part`, sampled at `at`, from the first to the last that may read ink of a
    /// ragged texture.
    template <class Places>
    Interval readingInk(Interval part, const Places& at) const {
        const int lastColumn = (texture_->width() - 1) << 16;
        const int lastRow = (texture_->height() - 1) << 16;
        const Interval* near = nearInk_.data();
        // As the sampling holds places inside the texture.
        const auto readsInk = [&](int i) {
            const pixel_rows::FixedPoint place = at(i);
            const int column = std::clamp(place.x, 0, lastColumn) >> 16;
            const Interval inked = near[std::clamp(place.y, 0, lastRow) >> 16];
            return column >= inked.begin && column < inked.end;
        };
        // Pixels between two lie between them in the texture too, so a run of them reads no ink where the
        // columns that they span meet no ink in any of the rows that they span.
        constexpr int run = 8;
        const auto noneReadInk = [&](int first, int last) {
            const pixel_rows::FixedPoint from = at(first);
            const pixel_rows::FixedPoint to = at(last);
            const int leftmost = std::clamp(std::min(from.x, to.x), 0, lastColumn) >> 16;
            const int rightmost = std::clamp(std::max(from.x, to.x), 0, lastColumn) >> 16;
            const int top = std::clamp(std::min(from.y, to.y), 0, lastRow) >> 16;
            const int bottom = std::clamp(std::max(from.y, to.y), 0, lastRow) >> 16;
            if (bottom - top >= run)
                return false;
            for (int row = top; row <= bottom; ++row)
                if (rightmost >= near[row].begin && leftmost < near[row].end)
                    return false;
            return true;
        };
        while (part.size() >= run && noneReadInk(part.begin, part.begin + run - 1))
            part.begin += run;
        while (!part.empty() && !readsInk(part.begin))
            ++part.begin;
        while (part.size() >= run && noneReadInk(part.end - run, part.end - 1))
            part.end -= run;
        while (!part.empty() && !readsInk(part.end - 1))
            --part.end;
        return part;
    }

    struct Area {
        Interval columns;
        Interval rows;
    };

    BitmapView target_;
    DrawnSizes& drawn_;
    std::mutex& drawnLock_;
    std::span<const Rect> areas_;
    /// Those of the areas that the quad being drawn reaches, and the one being drawn into.
    std::vector<Rect> hits_;
    /// The rows of the triangle being drawn that reach the area being drawn into.
    std::vector<Span> spans_;
    Interval areaColumns_;
    Interval areaRows_;
    const Texture* texture_ = nullptr;
    /// Whether the texture, as it was when last asked, is ragged.
    const Texture* raggedOf_ = nullptr;
    std::uint64_t raggedVersion_ = 0;
    /// For each of its rows, if it is, the columns at which a pixel may read ink.
    std::vector<Interval> nearInk_;
    Interval columns_;
    Interval rows_;
    std::vector<Pixel> samples_;
    std::vector<Pixel> mixedRow_;
    std::vector<int> places_;
    std::vector<int> rowPlaces_;
    /// The rectangle being drawn, as far as it lies inside the window.
    Area whole_;
    /// Whether the places are whole texels, one after the other.
    bool oneToOne_ = false;
    /// Whether the places but the first and the last lie one texel after the other.
    bool texelByTexel_ = false;
    /// Whether the places and the drawing of the rectangle being drawn have been worked out.
    bool placed_ = false;
    bool drawingLookedUp_ = false;
    /// The rectangle's texture has rows of one colour each.
    bool plain_ = false;
    /// The quad being drawn reads only one of its texture's flat blocks.
    bool flatQuad_ = false;
    /// Every pixel of the quad being drawn may read ink.
    bool insideInk_ = false;
    const DrawnSizes::Drawing* drawing_ = nullptr;
    std::span<const DrawList::Shape> shapes_;
    const Quad* firstQuad_ = nullptr;
    /// The first of the shapes that may start at or after the quad being drawn.
    std::size_t nextShape_ = 0;
    DrawnShapes* shapeDrawings_ = nullptr;
    std::mutex* shapesLock_ = nullptr;
    /// Where set, the spans of plain colour are only noted here, by row, and not drawn.
    std::vector<std::pair<int, Interval>>* covered_ = nullptr;
};

/// Areas that covers have cut into more pieces than this are not cut further.
constexpr std::size_t mostUncoveredAreas = 256;

/// Half of what a window of pixels takes, and no less than a small window's, so that memory grows little:
/// enough for the pictures that a screen draws at another size than their own, such as a column's repeated
/// tiles, to be drawn once and not again in each frame.
std::size_t drawnBudget(BitmapView target) {
    return std::max<std::size_t>(2 << 20, static_cast<std::size_t>(target.width()) * target.height() *
                                              sizeof(Pixel) / 2);
}

/// The pixels of rectangles that are not empty.
double areaOf(std::span<const Rect> rects) {
    double area = 0;
    for (const Rect& rect : rects)
        area += static_cast<double>(rect.width()) * rect.height();
    return area;
}

/// A frame is drawn by at most this many threads at once.
constexpr int mostBands = 4;
/// And each draws at least this many pixels: fewer take less time than waking a thread.
constexpr double leastBandPixels = 256 * 1024;

/// Areas that do not overlap, sorted by their first rows, cut across into up to `most` bands of rows that
/// hold about as many of their pixels each; one band, as they are, where they hold too few.
std::vector<std::vector<Rect>> bandsOf(const std::vector<Rect>& areas, int most) {
    const double pixels = areaOf(areas);
    const int count = std::clamp(static_cast<int>(pixels / leastBandPixels), 1, most);
    if (count == 1)
        return {areas};
    const auto pixelsAbove = [&](float row) {
        double above = 0;
        for (const Rect& area : areas)
            above += static_cast<double>(area.width()) * std::clamp(row - area.min.y, 0.f, area.height());
        return above;
    };
    float top = areas.front().min.y;
    float bottom = top;
    for (const Rect& area : areas)
        bottom = std::max(bottom, area.max.y);
    std::vector<std::vector<Rect>> bands;
    float from = top;
    for (int band = 1; band <= count; ++band) {
        // The first row below which the bands so far hold their share.
        float to = bottom;
        if (band < count) {
            const double share = pixels * band / count;
            float low = from;
            float high = bottom;
            while (high - low > 1) {
                const float middle = std::floor((low + high) / 2);
                (pixelsAbove(middle) < share ? low : high) = middle;
            }
            to = high;
        }
        std::vector<Rect> inside;
        for (const Rect& area : areas)
            if (const Rect part = area.intersection({{area.min.x, from}, {area.max.x, to}}); !part.empty())
                inside.push_back(part);
        if (!inside.empty())
            bands.push_back(std::move(inside));
        from = to;
    }
    return bands;
}

} // namespace

void rasterise(const DrawList& list, Bitmap& target) {
    if (target.size() != list.size())
        target = Bitmap(truncate(list.size().x), truncate(list.size().y));
    const Rect whole{{}, list.size()};
    rasterise(list, target.view(), std::span(&whole, 1));
}

void rasterise(const DrawList& list, BitmapView target, Rect area) {
    rasterise(list, target, std::span(&area, 1));
}

void rasterise(const DrawList& list, BitmapView target, std::span<const Rect> areas) {
    rasterise(list, target, areas, 1);
}

double rasterise(const DrawList& list, BitmapView target, std::span<const Rect> areas, int bands) {
    // Areas in whole pixels. Where some overlap, each is drawn on its own, so that no pixel is drawn twice
    // over.
    std::vector<Rect> wholePixels;
    for (Rect area : areas) {
        area = area.intersection({{}, list.size()}).intersection({{}, target.size()});
        area = {{std::floor(area.min.x), std::floor(area.min.y)},
                {std::ceil(area.max.x), std::ceil(area.max.y)}};
        if (!area.empty())
            wholePixels.push_back(area);
    }
    const bool overlapping = std::ranges::any_of(wholePixels, [&](const Rect& area) {
        return std::ranges::any_of(wholePixels, [&](const Rect& other) {
            return &other < &area && !area.intersection(other).empty();
        });
    });

    // Where a later quad covers an area, a quad under it is not drawn there. The quads from one cover up
    // to the next are drawn into the areas less every cover above them, and nothing at all, not even the
    // background, under one that hides every area.
    struct Cover {
        const Quad* quad;
        Rect pixels;
    };
    std::vector<Cover> covers;
    Rect reach;
    for (const Rect& area : wholePixels)
        reach = reach.empty() ? area : area.including(reach.min).including(reach.max);
    // A cover that meets no area hides nothing.
    const auto meetsAnArea = [&](const Rect& pixels) {
        return std::ranges::any_of(wholePixels,
                                   [&](const Rect& area) { return !area.intersection(pixels).empty(); });
    };
    for (const auto& batch : list.batches())
        for (const Quad& quad : list.quads(batch))
            if (const Rect pixels = DrawList::coverOf(quad, batch, reach);
                !pixels.empty() && meetsAnArea(pixels))
                covers.push_back({&quad, pixels});

    static DrawnSizes drawn;
    static std::mutex drawnLock;
    drawn.nextFrame(drawnBudget(target));
    static DrawnShapes shapes;
    static std::mutex shapesLock;
    shapes.nextFrame(drawnBudget(target) / 2);
    const auto drawInto = [&](std::span<const Rect> parts) {
        Rasteriser rasteriser(target, drawn, drawnLock);
        rasteriser.setShapes(list.shapes(), list.allQuads().data(), shapes, shapesLock);
        // The areas left for the quads under each cover, for those under the first cover first.
        std::vector<std::vector<Rect>> uncovered(covers.size() + 1);
        uncovered.back().assign(parts.begin(), parts.end());
        for (std::size_t i = covers.size(); i-- > 0;) {
            uncovered[i] = uncovered[i + 1];
            // Cut into too many pieces, the areas cost more to walk than the pixels they leave out.
            if (uncovered[i].size() < mostUncoveredAreas)
                cutOut(uncovered[i], covers[i].pixels);
            std::ranges::sort(uncovered[i], {}, [](const Rect& area) { return area.min.y; });
        }
        for (const Rect& area : uncovered.front())
            for (int y = truncate(area.min.y); y < truncate(area.max.y); ++y)
                pixel_rows::fill(target.row(y) + truncate(area.min.x), truncate(area.width()),
                                 list.background());
        // How many covers lie at or before the quad to be drawn.
        std::size_t passed = 0;
        for (const auto& batch : list.batches()) {
            const auto quads = list.quads(batch);
            const Quad* const end = quads.data() + quads.size();
            for (const Quad* from = quads.data(); from < end;) {
                while (passed < covers.size() && covers[passed].quad <= from)
                    ++passed;
                const Quad* const until = passed < covers.size() ? std::min(end, covers[passed].quad) : end;
                rasteriser.setAreas(uncovered[passed]);
                rasteriser.draw(batch, {from, until});
                from = until;
            }
        }
    };
    const auto start = std::chrono::steady_clock::now();
    const auto since = [](std::chrono::steady_clock::time_point start) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    if (overlapping) {
        for (const Rect& area : wholePixels)
            drawInto(std::span(&area, 1));
        return since(start);
    }
    std::ranges::sort(wholePixels, {}, [](const Rect& area) { return area.min.y; });
    static Workers workers(std::min(static_cast<int>(std::thread::hardware_concurrency()), mostBands) - 1);
    const std::vector<std::vector<Rect>> parts = bandsOf(wholePixels, std::clamp(bands, 1, workers.parts()));
    if (parts.size() == 1) {
        drawInto(parts.front());
        return since(start);
    }
    std::vector<double> took(parts.size());
    workers.run(static_cast<int>(parts.size()), [&](int band) {
        const auto bandStart = std::chrono::steady_clock::now();
        drawInto(parts[band]);
        took[band] = since(bandStart);
    });
    return std::accumulate(took.begin(), took.end(), 0.0);
}

std::vector<Rect> rasteriseChanges(const DrawList& list, const DrawList& shown, Bitmap& target) {
    if (target.size() != list.size()) {
        rasterise(list, target);
        return {{{}, list.size()}};
    }
    std::vector<Rect> changes = list.changesSince(shown);
    rasterise(list, target.view(), changes);
    return changes;
}

} // namespace tolvan
