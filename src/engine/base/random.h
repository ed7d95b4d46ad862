#pragma once

#include "engine/base/math.h"

#include <cstdint>
#include <utility>

namespace tolvan {

/// A small seeded generator that gives the same draws on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// From `least` up to, but not including, `bound`; `least` when the range is empty.
    int integer(int least, int bound);
    float real(float least, float most);
    bool chance(float probability) { return real(0, 1) < probability; }
    Vec2 inUnitCircle();

    template <class List>
    decltype(auto) pick(List& list) {
        return list.at(integer(0, static_cast<int>(list.size())));
    }

    template <class List>
    void shuffle(List& list) {
        const int size = static_cast<int>(list.size());
        for (int i = 0; i + 1 < size; ++i)
            std::swap(list[i], list[integer(i, size)]);
    }

private:
    std::uint64_t next();

    std::uint64_t state_;
};

} // namespace tolvan
