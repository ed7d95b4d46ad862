/*
 * Takes lives from the `Hearts` on the same object, and raises `onLastHeart` on the loss that
 * empties them.
 */
#include "games/agility/health_handler.h"

#include "services/sound_manager.h"

namespace tolvan::agility {

void HealthHandler::ReduceOneHealth() {
    if (healthCount() == 0)
        return;
    hearts().loseOne();
    SoundManager::Instance->_PlayOneShotClip(lossClip_, 1);
    if (healthCount() == 0)
        onLastHeart.raise();
}

} // namespace tolvan::agility
