#pragma once

#include "engine/ui/widgets.h"

namespace tolvan::percentage {

/// The treasure chest, whose lock takes the answer.
struct Chest {
    /// Closed at y 0.
    Object& lid;
    Image& lock;
    /// For the answer's slots.
    Object& slots;
};

/// The object becomes the middle of the lock. The chest stands 135 units below it and reaches 330 above.
Chest addChest(Object& object);

} // namespace tolvan::percentage
