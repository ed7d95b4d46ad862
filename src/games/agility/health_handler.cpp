#include "games/agility/health_handler.h"

#include "games/agility/agility_game_manager.h"
#include "services/sound_manager.h"

namespace tolvan::agility {

void HealthHandler::ReduceOneHealth() {
    if (healthCount() == 0)
        return;
    hearts().loseOne();
    SoundManager::Instance->_PlayOneShotClip(lossClip, 1);
    if (healthCount() == 0)
        manager().TryAgain();
}

} // namespace tolvan::agility
