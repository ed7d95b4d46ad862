#pragma once

#include "engine/scene/object.h"
#include "home/home_page_modal.h"
#include "home/map_curve.h"

namespace tolvan {

/// One page of the map. It spaces its level buttons evenly along its road.
class Biome : public Component {
public:
    explicit Biome(MapCurve road) : curve(std::move(road)) {}

    std::vector<Games> activities;

    /// Makes a button for each activity, numbered on from the pages before.
    void Create();

private:
    void SetButtonsPositionOnCurve();

    MapCurve curve;
    std::vector<Ref<Object>> levelButtons;
};

} // namespace tolvan
