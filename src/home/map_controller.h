#pragma once

#include "engine/ui/scroll_view.h"
#include "home/biome.h"
#include "home/game_level_button.h"

namespace tolvan {

/// Holds the map's pages, which run from the bottom up, and scrolls the current level into view.
/// Its object's origin is the foot of the first page.
class MapController : public Component {
public:
    /// Without one, the map opens at its start.
    Ref<GameLevelButton> activeButton;
    Ref<ScrollView> sRect;
    /// How near the top and the bottom of the view the active button may come to rest.
    Insets clearance;

    /// A new page at the far end of the road.
    Biome& addPage();
    void StartMapController() { start(scrollToActiveButton()); }

private:
    Task scrollToActiveButton();
};

} // namespace tolvan
