/*
 * Builds rowing and sailing boats out of images and moves the rower and his oar. Two stroke
 * counts, one for gentle paddling and one for hard pulls, are added into a single phase, from
 * which animate sets the oar and the rower in step. The hull, rather than the boat's object, bobs
 * and lurches, which leaves the object free to be moved from outside.
 */
#include "games/diction/boat.h"

#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/widgets.h"
#include "frame/effects/flourishes.h"

#include <cmath>
#include <numbers>

namespace tolvan::diction {
namespace {

// Time for one gentle stroke; paddled_ grows by 1 in this span.
constexpr float strokeSeconds = 1.8f;

ParticleSettings droplets() {
    return {.colors = {theme::white, theme::sky},
            .rate = 40,
            .duration = 0.6f,
            .playOnActivation = false,
            .box = {120, 10},
            .lifetime = {0.4f, 0.6f},
            .speed = {250, 480},
            .direction = {105, 160},
            .gravity = {0, -1300},
            .size = {10, 22}};
}

void addSailingBoat(Object& fleet, Vec2 place, float scale, Color color) {
    Object& boat = fleet.addChild("sailing boat").at(place).scaled(scale);
    ui::image(boat.addChild("sails").at(0, 190), "diction/sails", color);
    ui::image(boat.addChild("hull").at(0, 170), "diction/yacht");
    // A larger boat bobs further: 9 units at scale 0.75, about 13 at 1.1.
    bob(boat, 12 * scale);
}

} // namespace

void Boat::pull() {
    // The target is a whole number, so a finished pull leaves the phase of the paddling unchanged.
    // From 0 it goes to 2, and from 1.4 to 3.
    tween::to(object(), pulled_, std::floor(pulled_) + 2, 1);
    spray->play();
}

void Boat::lurch() {
    // The hull is tipped 12 degrees at once, and the elastic ease swings it back to level.
    tween::rotate(hull->turned(12), 0, 1, {.ease = Ease::OutElastic});
}

void Boat::animate() {
    if (rowing)
        paddled_ += gameTime().delta() / strokeSeconds;
    // One whole stroke is one full turn of the sine. The oar swings between -38 and 14 degrees,
    // and the rower leans up to 6 the opposite way.
    const float swing = std::sin((paddled_ + pulled_) * 2 * std::numbers::pi_v<float>);
    oar->turned(-12 + 26 * swing);
    rower->turned(-6 * swing);
}

Boat& addBoat(Object& object) {
    Object& hull = object.addChild("hull").at(-150, 0);
    Object& rower =
        ui::image(hull.addChild("rower").pivoted(anchor::bottom).at(-20, 30), "diction/rower").object();
    ui::image(hull.addChild("planks").at(0, 50), "diction/rowing_boat");
    Object& oar = ui::image(hull.addChild("oar").pivoted({0.5f, 0.8f}).at(14, 76), "diction/oar").object();
    // The droplets do not play on activation, so spray shows only when pull starts it.
    ParticleSystem& spray = hull.addChild("spray").at(-90, 0).add<ParticleSystem>(droplets());
    Boat& boat = object.add<Boat>(Boat::Parts{.hull = hull, .rower = rower, .oar = oar, .spray = spray});
    bob(hull, 7);
    return boat;
}

void dressAsFleet(Object& fleet) {
    addSailingBoat(fleet, {-120, 170}, 0.75f, theme::lilac);
    addSailingBoat(fleet, {150, 150}, 0.85f, theme::mint);
    addSailingBoat(fleet, {-360, 70}, 1, theme::gold);
    addSailingBoat(fleet, {-110, -110}, 1.1f, theme::coral);
    // The leader paddles without pause, whereas a boat from addBoat alone rests until it is
    // pulled.
    addBoat(fleet.addChild("leader").at(470, -50)).rowing = true;
}

} // namespace tolvan::diction
