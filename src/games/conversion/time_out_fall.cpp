/*
 * Turns the end of play into a fall of loose pieces. buildTimeOutFall lays hidden pieces over the
 * time bar and hides a floor. GameOverAnimation then swaps the bar for the pieces and places the
 * floor, whose first contact leads to onStopped. freeze holds the pieces where they are.
 */
#include "games/conversion/time_out_fall.h"

#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "engine/ui/widgets.h"
#include "services/layers.h"

namespace tolvan::conversion {

void MovementStoper::onActivate() {
    listen(object().get<BoxCollider>().onContactBegin, [this](const Contact&) {
        // The exchange clears the flag in the same step that reads it, so later pieces landing on
        // the floor raise nothing.
        if (std::exchange(stop, false))
            callAfter(0.5f, [this] { onStopped.raise(); });
    });
}

TimeOutFall::TimeOutFall(const Parts& parts)
    : bar_(parts.bar), Progressbar(parts.Progressbar), collider(parts.collider) {}

void TimeOutFall::GameOverAnimation(float floorHeight) {
    Object& floor = collider->object();
    // The floor's pivot is its top edge, so floorHeight is the surface on which the pieces land.
    floor.setWorldPosition({0, floorHeight});
    floor.setActive(true);
    bar_->setActive(false);
    Progressbar->setActive(true);
    for (Object* piece : Progressbar->children()) {
        // Random size, tilt and gravity keep the pieces from falling as one rigid row.
        piece->scaled(rng().real(0.5f, 1.5f)).turned(rng().real(-30, 30));
        piece->get<Rigidbody2D>().gravityScale = rng().real(0.5f, 1);
    }
}

void TimeOutFall::freeze() {
    for (Object* piece : Progressbar->children())
        piece->get<Rigidbody2D>().setKind(Rigidbody2D::Kinematic);
}

TimeOutFall& buildTimeOutFall(Object& hud, Object& bar) {
    constexpr int pieces = 9;
    Object& root = hud.addChild("time-out fall").stretched();
    Object& parent = root.addChild("pieces")
                         .onLayer(layer::effects)
                         .anchored(bar.anchorMin)
                         .at(bar.position.xy())
                         .inactive();
    for (int index = 0; index < pieces; ++index) {
        // Offsets run from -4 to 4 ninths of the bar's width: a bar 900 wide gets pieces from -400
        // to 400, centred on it.
        Object& piece =
            parent.addChild("piece").at((index - pieces / 2) * bar.size().x / pieces, 0).sized(50, 50);
        ui::box(piece, theme::red, 10);
        piece.add<BoxCollider>();
        piece.add<Rigidbody2D>();
    }
    Object& floor = root.addChild("floor").pivoted(anchor::top).sized(3000, 200).inactive();
    floor.add<BoxCollider>();
    MovementStoper& stopper = floor.add<MovementStoper>();
    return root.add<TimeOutFall>(TimeOutFall::Parts{.bar = bar, .Progressbar = parent, .collider = stopper});
}

} // namespace tolvan::conversion
