/*
 * Spawns a button for each activity of a map page and places them along the page's curve.
 */
#include "home/biome.h"

#include "home/game_level_button.h"
#include "home/leval_map_genrator.h"

namespace tolvan {

void Biome::Create() {
    for (const Games& activity : activities)
        levelButtons.push_back(object().spawn([&](Object& page) -> Object& {
            // The counter is shared by the pages, so the order in which pages are created decides
            // the numbers.
            return buildLevelButton(page, activity, LevalMapGenrator::m_mylevelno++);
        }));
    SetButtonsPositionOnCurve();
}

void Biome::SetButtonsPositionOnCurve() {
    // On a curve 800 long, 10 buttons get 80 units each, so a button 160 wide is scaled to 0.5.
    const std::vector<Vec2> pos = curve.positions(levelButtons.size());
    for (std::size_t i = 0; i < pos.size(); ++i) {
        Object& button = levelButtons[i];
        // On a crowded page the buttons shrink rather than overlap.
        button.at(pos[i]).scaled(clamp01(curve.length() / pos.size() / button.size().x));
    }
}

} // namespace tolvan
