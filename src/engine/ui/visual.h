#pragma once

#include "engine/base/color.h"
#include "engine/scene/object.h"

namespace tolvan {

class Graphic;
class PointerTarget;

/// How an object appears once its ancestors have had their say.
struct Placement {
    Matrix world;
    /// In the object's own units.
    Rect rect;
    /// In window pixels.
    Rect clip;
    Color tint{};
    int layer = 0;
    bool interactable = true;
    bool takesPointer = true;
};

/// A component with a part in drawing or in finding what is under the pointer.
class Visual : public Component {
public:
    Visual* asVisual() final { return this; }
    virtual Graphic* asGraphic() { return nullptr; }
    virtual PointerTarget* asPointerTarget() { return nullptr; }

    /// Changes how this object and everything under it appears. What is fully transparent is neither
    /// drawn nor pressed.
    virtual void adjust(Placement& /*placement*/) const {}
};

struct PlacedVisual {
    Visual* visual;
    Placement placement;

    Projection projection() const;
    /// The part of the window that the object's rectangle covers.
    Rect pixels() const { return projection().bounds(placement.rect).intersection(placement.clip); }
};

/// Every graphic and pointer target that can be seen, from the back to the front.
std::vector<PlacedVisual> placeVisuals();
/// The same, into a list that it empties first, so that its room is used again.
void placeVisuals(std::vector<PlacedVisual>& placed);

} // namespace tolvan
