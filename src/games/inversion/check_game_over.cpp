/*
 * Turns the start of a trigger contact into an escape event, and ignores objects that are not
 * balloons in play.
 */
#include "games/inversion/check_game_over.h"

#include "engine/physics/collider.h"

namespace tolvan::inversion {

void CheckGameOver::onActivate() {
    listen(object().get<BoxCollider>().onTriggerBegin, [this](const Contact& contact) {
        if (BalloonModal* balloon = release_->inPlay(contact.other.get()))
            onEscape.raise(*balloon);
    });
}

} // namespace tolvan::inversion
