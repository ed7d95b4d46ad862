#include "engine/gfx/drawn_sizes.h"

#include <algorithm>

namespace tolvan {
namespace {

constexpr long idleFrames = 240;
/// A drawing of more than this share of the budget would push out too much else.
constexpr std::size_t largestShare = 4;

std::uint64_t mixed(std::uint64_t hash, std::uint64_t value) {
    hash ^= value + 0x9E3779B97F4A7C15u + (hash << 6) + (hash >> 2);
    return hash;
}

std::uint64_t hashOf(std::uint64_t hash, std::span<const int> places) {
    hash = mixed(hash, places.size());
    for (const int place : places)
        hash = mixed(hash, static_cast<std::uint32_t>(place));
    return hash;
}

} // namespace

DrawnSizes::Key::Key(const Texture& texture, std::span<const int> columns, std::span<const int> rows)
    : texture(texture.version()), columns(columns), rows(rows),
      hash(hashOf(hashOf(texture.version(), columns), rows)) {}

bool DrawnSizes::Entry::matches(const Key& key) const {
    return texture == key.texture && std::ranges::equal(columns, key.columns) &&
           std::ranges::equal(rows, key.rows);
}

const DrawnSizes::Drawing* DrawnSizes::find(const Key& key) {
    const auto entry = entries_.find(key.hash);
    if (entry == entries_.end() || !entry->second.matches(key))
        return nullptr;
    entry->second.lastFrame = frame_;
    return &entry->second.drawing;
}

DrawnSizes::Drawing* DrawnSizes::add(const Key& key) {
    const auto [sighting, first] = sightings_.try_emplace(key.hash, frame_);
    if (first || sighting->second == frame_)
        return nullptr;
    sighting->second = frame_;
    const std::size_t pixels = key.columns.size() * key.rows.size();
    const std::size_t bytes = pixels * sizeof(Pixel) + key.rows.size() * sizeof(Interval) +
                              (key.columns.size() + key.rows.size()) * sizeof(int);
    // A drawing that this frame uses may be being read while this one is made.
    if (const auto clash = entries_.find(key.hash); clash != entries_.end()) {
        if (clash->second.lastFrame == frame_)
            return nullptr;
        erase(clash);
    }
    // Making a drawing costs more than drawing the rectangle once, so a frame makes only a few; the rest
    // are made in the frames after.
    if (bytes > budget_ / largestShare || bytesMade_ + bytes > budget_ / largestShare || !makeRoom(bytes))
        return nullptr;
    bytesMade_ += bytes;
    sightings_.erase(sighting);
    Entry& entry = entries_[key.hash];
    entry.texture = key.texture;
    entry.columns.assign(key.columns.begin(), key.columns.end());
    entry.rows.assign(key.rows.begin(), key.rows.end());
    entry.drawing.width = static_cast<int>(key.columns.size());
    entry.drawing.pixels.resize(pixels);
    entry.drawing.inked.resize(key.rows.size());
    entry.bytes = bytes;
    entry.lastFrame = frame_;
    bytes_ += bytes;
    return &entry.drawing;
}

void DrawnSizes::nextFrame(std::size_t budget) {
    ++frame_;
    budget_ = budget;
    bytesMade_ = 0;
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        const auto next = std::next(entry);
        if (frame_ - entry->second.lastFrame > idleFrames)
            erase(entry);
        entry = next;
    }
    makeRoom(0);
    // Only whether a key was seen in the frame before matters.
    if (frame_ % 60 == 0)
        std::erase_if(sightings_, [&](const auto& sighting) { return frame_ - sighting.second > 1; });
}

void DrawnSizes::erase(std::unordered_map<std::uint64_t, Entry>::iterator entry) {
    bytes_ -= entry->second.bytes;
    entries_.erase(entry);
}

bool DrawnSizes::makeRoom(std::size_t bytes) {
    while (bytes_ + bytes > budget_) {
        const auto oldest = std::ranges::min_element(
            entries_, [](const auto& a, const auto& b) { return a.second.lastFrame < b.second.lastFrame; });
        // What the frame before used is likely to be used again: pushing it out would only make it anew.
        if (oldest == entries_.end() || oldest->second.lastFrame >= frame_ - 1)
            return false;
        erase(oldest);
    }
    return true;
}

} // namespace tolvan
