/*
 * Shifts a picture against the camera's height, and moves it up again once it has fallen behind.
 */
#include "frame/effects/move_bg.h"

namespace tolvan {

void MoveBG::onStart() {
    startPosition = object().worldPosition().y;
    // The size is in local units, so it goes through the world matrix to be comparable with world
    // positions.
    length = object().worldMatrix().vector({0, object().size().y}).length();
}

void MoveBG::fixedUpdate() {
    const Vec3 position = object().worldPosition();
    const float camPosition = cam->object().worldPosition().y;
    // With a length of 10 and the camera at 50, the picture counts as left behind below 40.
    if (position.y - camPosition < -length) {
        startPosition = position.y + 3 * length;
        object().setWorldPosition({position.x, startPosition});
    } else {
        object().setWorldPosition({position.x, startPosition - camPosition * paralaxEffectspeed});
    }
}

} // namespace tolvan
