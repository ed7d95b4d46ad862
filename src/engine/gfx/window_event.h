#pragma once

#include "engine/base/math.h"

#include <string>

namespace tolvan {

/// The keys that the app knows. A phone's back key is `Escape`.
enum class Key { Escape, Backspace, Enter, Tab, Left, Right, Up, Down, PageDown, A, F, L, R, T };

/// Something that the player or the system did. The first mouse button and the first finger are one
/// pointer.
struct WindowEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, Text, Paused, Resumed, Quit };

    Kind kind;
    /// Pixels from the top left; for `Wheel`, the notches turned (positive y away from the player).
    Vec2 position{};
    Key key{};
    std::string text{};
};

} // namespace tolvan
