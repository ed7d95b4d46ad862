/*
 * Finds a shape's earlier drawing by a hash of its quads and clip, then compares the full numbers.
 * A key only views the quads, so they must outlive it, whereas an entry holds its own copy. A
 * caller tries find first, then asks add for room and fills it. The age of entries is counted in
 * calls of nextFrame.
 */
#include "engine/gfx/drawn_shapes.h"

#include <algorithm>
#include <cstring>

namespace tolvan {
namespace {

std::uint64_t hashOf(std::span<const Quad> quads, Rect clip) {
    std::uint64_t hash = quads.size();
    const auto mix = [&](const void* bytes, std::size_t size) {
        for (std::size_t at = 0; at + 8 <= size; at += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, static_cast<const char*>(bytes) + at, 8);
            hash = (hash ^ word) * 0x9E3779B97F4A7C15u;
        }
    };
    // The loop above drops a tail shorter than 8 bytes, so both sizes must divide by 8 for the
    // whole key to count.
    static_assert(sizeof(Rect) % 8 == 0 && sizeof(Quad) % 8 == 0);
    mix(&clip, sizeof clip);
    mix(quads.data(), quads.size_bytes());
    return hash ^ hash >> 29;
}

} // namespace

DrawnShapes::Key::Key(std::span<const Quad> quads, Rect clip)
    : quads(quads), clip(clip), hash(hashOf(quads, clip)) {}

bool DrawnShapes::Entry::matches(const Key& key) const {
    // Comparing bits instead of values keeps 0.0 apart from -0.0 and lets a NaN match itself.
    return key.quads.size() == quads.size() && std::memcmp(&clip, &key.clip, sizeof clip) == 0 &&
           std::memcmp(key.quads.data(), quads.data(), key.quads.size_bytes()) == 0;
}

DrawnShapes::Entry* DrawnShapes::entryOf(const Key& key) {
    Entry* entry = kept_.find(key.hash);
    return entry && entry->matches(key) ? entry : nullptr;
}

const DrawnShapes::Drawing* DrawnShapes::find(const Key& key) {
    Entry* entry = entryOf(key);
    if (!entry)
        return nullptr;
    kept_.use(*entry);
    return &entry->drawing;
}

DrawnShapes::Drawing* DrawnShapes::add(const Key& key, std::size_t pixels) {
    if (!kept_.seenBefore(key.hash))
        return nullptr;
    Entry* entry = kept_.add(key.hash, pixels * sizeof(Pixel) + key.quads.size_bytes(), kept_.largest());
    if (!entry)
        return nullptr;
    entry->quads.assign(key.quads.begin(), key.quads.end());
    entry->clip = key.clip;
    return &entry->drawing;
}

void DrawnShapes::leaveEmpty(const Key& key) {
    // The entry stays under its hash, so find goes on returning a drawing, one whose kept() is
    // false.
    if (Entry* entry = entryOf(key)) {
        entry->drawing.pixels.clear();
        kept_.resize(*entry, key.quads.size_bytes());
    }
}

void DrawnShapes::nextFrame(std::size_t budget) {
    kept_.nextFrame(budget);
}

} // namespace tolvan
