/*
 * Looks up scaled pictures by the texture's version and the places that their columns and rows
 * read. When find gives nothing, add may hand out a sized drawing for the caller to fill. Both go
 * through the same hash, and nextFrame starts a new allowance for what one frame may make.
 */
#include "engine/gfx/drawn_sizes.h"

#include <algorithm>

namespace tolvan {
namespace {

std::uint64_t mixed(std::uint64_t hash, std::uint64_t value) {
    hash ^= value + 0x9E3779B97F4A7C15u + (hash << 6) + (hash >> 2);
    return hash;
}

std::uint64_t hashOf(std::uint64_t hash, std::span<const int> places) {
    // The count goes in first, so that moving a place from the end of the columns to the start of
    // the rows changes the hash.
    hash = mixed(hash, places.size());
    for (const int place : places)
        hash = mixed(hash, static_cast<std::uint32_t>(place));
    return hash;
}

} // namespace

DrawnSizes::Key::Key(const Texture& texture, std::span<const int> columns, std::span<const int> rows)
    : texture(texture.version()), columns(columns), rows(rows),
      hash(hashOf(hashOf(texture.version(), columns), rows)) {}

// Different keys can share a hash, so everything is compared. Once a texture's version changes,
// its older drawings no longer match.
bool DrawnSizes::Entry::matches(const Key& key) const {
    return texture == key.texture && std::ranges::equal(columns, key.columns) &&
           std::ranges::equal(rows, key.rows);
}

const DrawnSizes::Drawing* DrawnSizes::find(const Key& key) {
    Entry* entry = kept_.find(key.hash);
    if (!entry || !entry->matches(key))
        return nullptr;
    kept_.use(*entry);
    return &entry->drawing;
}

DrawnSizes::Drawing* DrawnSizes::add(const Key& key) {
    if (!kept_.seenBefore(key.hash))
        return nullptr;
    const std::size_t pixels = key.columns.size() * key.rows.size();
    const std::size_t bytes = pixels * sizeof(Pixel) + key.rows.size() * sizeof(Interval) +
                              (key.columns.size() + key.rows.size()) * sizeof(int);
    // Making a drawing costs more than drawing the rectangle once, so a frame makes only a few; the rest
    // are made in the frames after.
    const std::size_t most = kept_.largest();
    // With a budget of 4000 bytes, largest() is 1000: after 700 bytes made in this frame, a
    // drawing of 400 is refused and one of 300 is within the limit.
    Entry* entry = kept_.add(key.hash, bytes, most - std::min(bytesMade_, most));
    if (!entry)
        return nullptr;
    bytesMade_ += bytes;
    entry->texture = key.texture;
    entry->columns.assign(key.columns.begin(), key.columns.end());
    entry->rows.assign(key.rows.begin(), key.rows.end());
    entry->drawing.width = static_cast<int>(key.columns.size());
    entry->drawing.pixels.resize(pixels);
    entry->drawing.inked.resize(key.rows.size());
    return &entry->drawing;
}

void DrawnSizes::nextFrame(std::size_t budget) {
    kept_.nextFrame(budget);
    bytesMade_ = 0;
}

} // namespace tolvan
