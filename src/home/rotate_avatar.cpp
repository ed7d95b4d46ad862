/*
 * Each frame, moves the avatar to the current level's button, turns it according to the half of
 * the screen it is in, and adds a sway.
 */
#include "home/rotate_avatar.h"

#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "home/game_level_button.h"
#include "home/leval_map_genrator.h"

#include <cmath>

namespace tolvan {

Vec2 RotateAvatar::RectTransformToCanvasSpaceCenterCenter(const Object& object, const Object& canvas) {
    return canvas.worldMatrix().unmap(object.worldPosition()).xy() - canvas.rect().centre();
}

void RotateAvatar::lateUpdate() {
    const Ref<GameLevelButton> activeButton = LevalMapGenrator::CurrentLevel;
    if (!activeButton)
        return;
    Object& Group = object();
    Group.get<CanvasGroup>().alpha = 1;
    Group.at(RectTransformToCanvasSpaceCenterCenter(activeButton->object(), scene().canvas()));
    const bool topHalf = Group.position.y > 0;
    // Covers 4% of the remaining angle in a frame of 0.02 s; the clamp keeps a frame longer than
    // half a second from overshooting.
    groupAngleZ = mix(groupAngleZ, topHalf ? 180.f : 0.f, clamp01(2 * gameTime().delta()));
    maskRect->rotation = Group.rotation.inverse();
    // The sway is left out of groupAngleZ, so it swings by 5 either way without building up.
    Group.turned(groupAngleZ + 5 * static_cast<float>(std::sin(2 * gameTime().now())));
}

} // namespace tolvan
