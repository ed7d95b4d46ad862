/*
 * Grows the progress ladder: each call to `moveAiroplane` lifts the shuttle by one step, and a
 * rung appears once it has arrived. `setUp` must come first, since it fixes the step and the scale
 * that fits all the steps into the track.
 */
#include "games/agility/progress_line_spawner.h"

#include "engine/tween/tween.h"
#include "engine/ui/widgets.h"

#include <algorithm>

namespace tolvan::agility {
namespace {

/// Of all the rungs together, before scaling.
constexpr float ladderHeight = 243;
constexpr float spaceing = 4;

} // namespace

void ProgressLineSpawner::setUp(int questions) {
    mostRungs_ = questions - 1;
    move = ladderHeight / static_cast<float>(std::max(mostRungs_, 1));
    // Ten questions give nine rungs and a step of 27; in a parent 540 high the zoom is 2, so ten
    // climbs end exactly at the top.
    const float zoom = plParent->parent()->size().y / (move * static_cast<float>(questions));
    plParent->scale.y = zoom;
    // Undoes the ladder's stretch for the shuttle, which is its child.
    shuttleIcon->scale.y = 1 / zoom;
}

void ProgressLineSpawner::moveAiroplane() {
    tween::moveY(shuttleIcon, static_cast<float>(++climbs_) * move, 1 / 3.f,
                 {.ease = Ease::Linear, .then = [this] { SpwanAProgressBar(); }});
}

void ProgressLineSpawner::SpwanAProgressBar() {
    // The shuttle is a child too, hence the minus one. The last climb reaches the goal without a
    // rung.
    const int counter = plParent->childCount() - 1;
    if (counter >= mostRungs_)
        return;
    const float sizeY = std::max(move - spaceing, move / 2);
    Object& rung = plParent->addChild("rung").pivoted(anchor::bottom).sized(20, sizeY);
    ui::box(rung.at(0, static_cast<float>(counter) * move), theme::gold, 4);
    shuttleIcon->bringToFront();
}

ProgressLineSpawner& buildLadder(Object& track) {
    ui::box(track, theme::night.withAlpha(0.6f), 100);
    ui::image(track.addChild("goal").anchored(anchor::top).at(0, -24).sized(76, 76), "ui/star");
    Object& rungs =
        track.addChild("way").stretched({0, 0, 30, 30}).addChild("rungs").anchored(anchor::bottom);
    Object& shuttle = rungs.addChild("shuttle").sized(90, 78);
    ui::image(shuttle, "agility/plane");
    return track.add<ProgressLineSpawner>(
        ProgressLineSpawner::Parts{.plParent = rungs, .shuttleIcon = shuttle});
}

} // namespace tolvan::agility
