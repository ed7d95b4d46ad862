#include "games/agility/agility_globle_variables.h"

#include "frame/level/level_flow.h"
#include "frame/level/menu_controller.h"

namespace tolvan::agility {

bool AgilityGlobleVariables::playStatus() const {
    // Under a hint the plane flies on, except in the introduction below.
    if (phase_ == Phase::Grounded || level().ended() || !clock_->running(UnderHints::RunOn))
        return false;
    // The first hint of the introduction is asked for on the ground, and waits for the launch.
    return phase_ == Phase::LiftOff || hintMode() != GameHintMode::introduction || !clock_->hintOpen();
}

} // namespace tolvan::agility
