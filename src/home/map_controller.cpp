/*
 * Adds pages to the map and scrolls to the active button, first by its share of the map's length,
 * then by its measured place in the window.
 */
#include "home/map_controller.h"

#include "home/map_layout.h"
#include "home/map_pages.h"

#include <algorithm>

namespace tolvan {
namespace {

float heightIn(const Object& space, const Object& object) {
    return space.worldMatrix().unmap(object.worldPosition()).y;
}

} // namespace

Biome& MapController::addPage() {
    Object& page = buildMapPage(object(), object().childCount());
    // The column's first place is its top, the far end of the road.
    page.setSiblingIndex(0);
    return page.get<Biome>();
}

Task MapController::scrollToActiveButton() {
    co_await seconds(0.1f);
    if (!activeButton) {
        sRect->scrollTo(sRect->range());
        co_return;
    }
    const Object& button = activeButton->object();
    const float fraction =
        scrollFractionFor(heightIn(object(), button), object().size().y, object().childCount());
    sRect->scrollTo(sRect->range() * (1 - fraction));

    // The fraction knows nothing of the window's shape or of what is docked over the map.
    const Rect view = sRect->object().rect();
    const float height = heightIn(sRect->object(), button);
    // In a view from -960 to 960 with clearances of 880 below and 600 above, a button at 500 is
    // held to 360, so the offset drops by 140.
    const float clear = std::clamp(height, view.min.y + clearance.bottom, view.max.y - clearance.top);
    sRect->scrollTo(sRect->offset() + clear - height);
}

} // namespace tolvan
