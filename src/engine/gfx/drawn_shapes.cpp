#include "engine/gfx/drawn_shapes.h"

#include <algorithm>
#include <cstring>

namespace tolvan {
std::uint64_t DrawnShapes::hashOf(std::span<const Quad> quads, Rect clip) {
    // Bit for bit, so that a drawing is found again only for exactly the same numbers.
    std::uint64_t hash = quads.size();
    const auto mix = [&](const void* bytes, std::size_t size) {
        for (std::size_t at = 0; at + 4 <= size; at += 4) {
            std::uint32_t word = 0;
            std::memcpy(&word, static_cast<const char*>(bytes) + at, 4);
            hash = (hash ^ word) * 0x9E3779B97F4A7C15u;
        }
    };
    mix(&clip, sizeof clip);
    mix(quads.data(), quads.size_bytes());
    return hash ^ hash >> 29;
}

bool DrawnShapes::Entry::matches(std::span<const Quad> others, Rect otherClip) const {
    return others.size() == quads.size() && std::memcmp(&clip, &otherClip, sizeof clip) == 0 &&
           std::memcmp(others.data(), quads.data(), others.size_bytes()) == 0;
}

DrawnShapes::Entry* DrawnShapes::entryOf(std::span<const Quad> quads, Rect clip) {
    Entry* entry = kept_.find(hashOf(quads, clip));
    return entry && entry->matches(quads, clip) ? entry : nullptr;
}

const DrawnShapes::Drawing* DrawnShapes::find(std::span<const Quad> quads, Rect clip) {
    Entry* entry = entryOf(quads, clip);
    if (!entry)
        return nullptr;
    kept_.use(*entry);
    return &entry->drawing;
}

DrawnShapes::Drawing* DrawnShapes::add(std::span<const Quad> quads, Rect clip, std::size_t pixels) {
    const std::uint64_t hash = hashOf(quads, clip);
    if (!kept_.seenBefore(hash))
        return nullptr;
    // A drawing of more than a quarter of the budget would push out too much else.
    Entry* entry = kept_.add(hash, pixels * sizeof(Pixel) + quads.size_bytes(), kept_.budget() / 4);
    if (!entry)
        return nullptr;
    entry->quads.assign(quads.begin(), quads.end());
    entry->clip = clip;
    return &entry->drawing;
}

void DrawnShapes::leaveEmpty(std::span<const Quad> quads, Rect clip) {
    if (Entry* entry = entryOf(quads, clip)) {
        entry->drawing.pixels.clear();
        kept_.resize(*entry, quads.size_bytes());
    }
}

void DrawnShapes::nextFrame(std::size_t budget) {
    kept_.nextFrame(budget);
}

} // namespace tolvan
