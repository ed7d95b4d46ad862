#pragma once

#include "engine/scene/scene.h"
#include "engine/ui/visual.h"

namespace tolvan {

/// Hides whatever of its branch lies outside its object's rectangle, which should be upright.
class Mask : public Visual {
public:
    void adjust(Placement& placement) const override {
        placement.clip =
            placement.clip.intersection(scene().camera().project(placement.world).bounds(placement.rect));
    }
};

} // namespace tolvan
