#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace tolvan {

/// Drawings kept from one frame to the next within a budget of bytes, each under the hash of what it shows.
/// Those unused for a few seconds are let go, and those used longest ago make room for new ones, but never
/// one that this frame or the one before used: that one would only be made again. An `Entry` has `bytes`
/// and `lastFrame`.
template <class Entry>
class KeptDrawings {
public:
    /// The entry under that hash, if there is one, for the caller to compare and `use`.
    Entry* find(std::uint64_t hash) {
        const auto entry = entries_.find(hash);
        return entry == entries_.end() ? nullptr : &entry->second;
    }

    void use(Entry& entry) const { entry.lastFrame = frame_; }

    /// Whether what is drawn under that hash, without a drawing, was also drawn in an earlier frame: making a
    /// drawing costs more than drawing once, so only what is drawn again is worth it. Counts the sighting.
    bool seenBefore(std::uint64_t hash) {
        const auto [sighting, first] = sightings_.try_emplace(hash, frame_);
        if (first || sighting->second == frame_)
            return false;
        sighting->second = frame_;
        return true;
    }

    /// A new entry of that many bytes under that hash, for the caller to fill; nothing when the entry under
    /// it is used in this frame (it may be being read), when the bytes are more than `most`, or when there
    /// is no room for them.
    Entry* add(std::uint64_t hash, std::size_t bytes, std::size_t most) {
        if (const auto clash = entries_.find(hash); clash != entries_.end()) {
            if (clash->second.lastFrame == frame_)
                return nullptr;
            erase(clash);
        }
        if (bytes > most || !makeRoom(bytes))
            return nullptr;
        sightings_.erase(hash);
        Entry& entry = entries_[hash];
        entry.bytes = bytes;
        entry.lastFrame = frame_;
        bytes_ += bytes;
        return &entry;
    }

    /// Counts an entry's bytes anew.
    void resize(Entry& entry, std::size_t bytes) {
        bytes_ = bytes_ - entry.bytes + bytes;
        entry.bytes = bytes;
    }

    /// Counts a frame, lets go of entries unused for a few seconds, and keeps the rest within `budget`
    /// bytes.
    void nextFrame(std::size_t budget) {
        ++frame_;
        budget_ = budget;
        for (auto entry = entries_.begin(); entry != entries_.end();) {
            const auto next = std::next(entry);
            if (frame_ - entry->second.lastFrame > idleFrames)
                erase(entry);
            entry = next;
        }
        makeRoom(0);
        // Only whether a hash was seen in the frame before matters.
        if (frame_ % 60 == 0)
            std::erase_if(sightings_, [&](const auto& sighting) { return frame_ - sighting.second > 1; });
    }

    std::size_t bytes() const { return bytes_; }
    /// The most that one drawing may take: a larger one would push out too much else.
    std::size_t largest() const { return budget_ / 4; }

private:
    static constexpr long idleFrames = 240;

    void erase(typename std::unordered_map<std::uint64_t, Entry>::iterator entry) {
        bytes_ -= entry->second.bytes;
        entries_.erase(entry);
    }

    /// Makes room for that many more bytes by letting go of what was used longest ago, but of nothing used
    /// in this frame or the one before.
    bool makeRoom(std::size_t bytes) {
        while (bytes_ + bytes > budget_) {
            const auto oldest = std::ranges::min_element(entries_, [](const auto& a, const auto& b) {
                return a.second.lastFrame < b.second.lastFrame;
            });
            if (oldest == entries_.end() || oldest->second.lastFrame >= frame_ - 1)
                return false;
            erase(oldest);
        }
        return true;
    }

    std::unordered_map<std::uint64_t, Entry> entries_;
    /// The hashes of what was drawn without a drawing, with the frame each was last drawn in.
    std::unordered_map<std::uint64_t, long> sightings_;
    std::size_t bytes_ = 0;
    std::size_t budget_ = 0;
    long frame_ = 1;
};

} // namespace tolvan
