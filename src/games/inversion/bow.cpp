/*
 * A shot runs in two steps: a coroutine first turns a badge into a bow and draws it, then a
 * separate call hides the bow and hangs a moving arrow on it. The arrow reports through events
 * what its head has left behind and changes no balloon itself, so whoever looses it decides what a
 * hit means.
 */
#include "games/inversion/bow.h"

#include "engine/physics/collider.h"
#include "engine/tween/animation.h"
#include "engine/ui/widgets.h"
#include "services/layers.h"

namespace tolvan::inversion {

void MoveArrow::onActivate() {
    listen(object().get<BoxCollider>().onTriggerEnd, [this](const Contact& contact) {
        if (BalloonModal* balloon = release_->inPlay(contact.other.get()))
            onPierced.raise(*balloon);
        else if (contact.tag == edgeTag)
            onLeftPlayArea.raise();
    });
}

void MoveArrow::update() {
    if (release_->IsRunning())
        object().position.x -= Speed;
}

Task BowImageAnimation(Ref<Object> badge) {
    // Takes 3 poses × 8 waits × 0.015 s, so at least 0.36 s.
    constexpr int framesPerPose = 8;
    const Sprite BowImages[] = {"inversion/bow.slack", "inversion/bow.bent", "inversion/bow.taut"};
    badge->get<Animation>().stop();
    badge->get<CircleCollider>().setEnabled(false);
    badge->anchored(anchor::centre).scaled(1).sized(BowImages[0].size()).onLayer(layer::effects);
    for (const Sprite& pose : BowImages) {
        badge->get<Image>().sprite = pose;
        for (int frame = 0; frame < framesPerPose; ++frame)
            co_await realSeconds(0.015f);
    }
}

MoveArrow& loose(Object& bow, BalloonRelease& release) {
    bow.get<Image>().setEnabled(false);
    Object& arrow = bow.addChild("Arrow").at(20, 0).inactive();
    ui::image(arrow, "inversion/arrow");
    // Only the head counts, so that a balloon bursts as soon as the head is through it.
    BoxCollider& head = arrow.add<BoxCollider>(Vec2{40, 40});
    head.offset = {-80, 0};
    head.isTrigger = true;
    MoveArrow& flight = arrow.add<MoveArrow>(release, 20);
    // The arrow stays inactive until its collider exists, because `MoveArrow::onActivate` looks
    // that collider up.
    arrow.setActive(true);
    return flight;
}

} // namespace tolvan::inversion
