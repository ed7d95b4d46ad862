#pragma once

#include "engine/scene/task.h"

namespace tolvan {

/// Waits are plain values, so there is nothing to pool.
struct PoolSeconds {
    static Wait Get(float duration) { return seconds(duration); }
};

} // namespace tolvan
