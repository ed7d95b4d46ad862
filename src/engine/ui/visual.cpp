/*
 * Flattens the object trees into one list, ordered from back to front. Each object starts from its
 * parent's placement, lets its own visuals adjust it, and hands the result down to its children.
 * Parents therefore come before children and earlier siblings before later ones, until layers
 * reorder them.
 */
#include "engine/ui/visual.h"

#include "engine/scene/scene.h"

#include <algorithm>

namespace tolvan {
namespace {

void place(const Object& object, const Placement& outer, std::vector<PlacedVisual>& placed) {
    if (!object.activeInHierarchy() || object.scale.x == 0 || object.scale.y == 0)
        return;
    Placement here = outer;
    here.world = outer.world * object.matrixWithin(outer.rect);
    here.rect = object.rectWithin(outer.rect);
    here.layer = object.layer.value_or(outer.layer);

    // All adjustments finish before anything is placed, so a component can affect another that was
    // added to the object before it.
    object.forEachVisual([&](const Visual& visual) {
        if (visual.live())
            visual.adjust(here);
    });
    // Returning here drops the children too, whatever their own visuals would have done to the
    // tint.
    if (here.tint.a < 0.004f)
        return;

    object.forEachVisual([&](Visual& visual) {
        if (visual.live() && (visual.asGraphic() || visual.asPointerTarget()))
            placed.push_back({&visual, here});
    });
    for (int i = 0; i < object.childCount(); ++i)
        place(object.child(i), here, placed);
}

} // namespace

Projection PlacedVisual::projection() const {
    return scene().camera().project(placement.world);
}

std::vector<PlacedVisual> placeVisuals() {
    std::vector<PlacedVisual> placed;
    placed.reserve(256);
    placeVisuals(placed);
    return placed;
}

void placeVisuals(std::vector<PlacedVisual>& placed) {
    placed.clear();
    const Placement whole{.world = {}, .rect = {}, .clip = screen().viewport()};
    place(scene().world(), whole, placed);
    place(scene().kept(), whole, placed);
    // Most screens use one layer or keep theirs in order, and then there is nothing to move.
    const auto layer = [](const PlacedVisual& each) { return each.placement.layer; };
    // The sort must be stable to keep tree order within a layer: layers 0, 5, 0 become 0, 0, 5
    // with the two zeros in their old order.
    if (!std::ranges::is_sorted(placed, {}, layer))
        std::ranges::stable_sort(placed, {}, layer);
}

} // namespace tolvan
