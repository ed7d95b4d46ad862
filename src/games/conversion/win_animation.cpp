/*
 * Plays a pyramid of cubes through four timed stages: drop, scatter, return and fall. begin
 * records where the cubes belong and lifts them out of view, then hands over to _StartTopEffect,
 * which ends by raising onFinished. The tweens run by themselves, and the waits between them keep
 * the stages apart.
 */
#include "games/conversion/win_animation.h"

#include "engine/base/build.h"
#include "engine/scene/input.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/widgets.h"
#include "services/layers.h"

namespace tolvan::conversion {

WinAnimation::WinAnimation(const Parts& parts)
    : m_cubeImages(parts.m_cubeImages), m_StartPosY(parts.m_StartPosY), m_movespeed(parts.m_movespeed) {}

void WinAnimation::update() {
    if (debugBuild && input().keyDown(Key::L))
        start(_StartTopEffect());
}

Task WinAnimation::begin() {
    // The resting places must be saved before the cubes are raised, because the return stage flies
    // back to them.
    for (const Image& cube : m_cubeImages)
        m_anchorPos.push_back(cube.object().position.xy());
    co_await realSeconds(0.2f);
    for (const Image& cube : m_cubeImages)
        cube.object().position.y += m_StartPosY;
    co_await realSeconds(0.2f);
    co_await _StartTopEffect();
}

Task WinAnimation::_StartTopEffect() {
    for (Image& cube : m_cubeImages) {
        tween::fade(cube, 1, 0.5f);
        // Undoes the lift made in begin: a cube resting at 160 was raised to 1060 and comes down
        // 900.
        tween::moveY(cube.object(), cube.object().position.y - m_StartPosY, 0.5f);
        tween::rotateBy(cube.object(), 360, 0.5f);
    }
    co_await realSeconds(1);
    for (Image& cube : m_cubeImages) {
        // Every cube gets its own random spot within 2000 units of the centre, and fades on the
        // way.
        tween::move(cube.object(), rng().inUnitCircle() * 2000, 1);
        tween::fade(cube, 0, 1);
    }
    co_await realSeconds(1);
    for (std::size_t index = 0; Image & cube : m_cubeImages) {
        tween::fade(cube, 1, 0.3f);
        // Places are matched to cubes by index, so both lists must keep the same order. The flight
        // takes 0.6 seconds as built, which fits in the one-second wait.
        tween::move(cube.object(), m_anchorPos.at(index++), m_movespeed, {.ease = Ease::OutCubic});
        tween::rotateBy(cube.object(), 360, m_movespeed, {.ease = Ease::OutCubic});
    }
    co_await realSeconds(1);
    for (Image& cube : m_cubeImages) {
        tween::moveY(cube.object(), cube.object().position.y - 2 * m_StartPosY, 1, {.ease = Ease::InQuad});
        tween::rotateBy(cube.object(), 360, 1);
    }
    // Raised as the fall begins, so listeners run while the cubes are still dropping.
    onFinished.raise();
}

WinAnimation& buildWinAnimation(Object& canvas) {
    constexpr int rows = 3;
    constexpr Color colors[] = {theme::gold, theme::coral, theme::sky, theme::leaf, theme::lilac};
    Object& root = canvas.addChild("win animation").onLayer(layer::effects).inactive();
    WinAnimation::Parts parts{.m_cubeImages = {}, .m_StartPosY = 900, .m_movespeed = 0.6f};
    for (int row = 0; row < rows; ++row) {
        for (int place = 0; place <= row; ++place) {
            // Each row is centred on x 0: the second has cubes at -58 and 58, the third at -116, 0
            // and 116.
            Object& cube = root.addChild("cube").at((place - row / 2.f) * 116, 160 - row * 108.f);
            // Five colours for six cubes, so the last one is gold like the first.
            const Color color = colors[parts.m_cubeImages.size() % std::size(colors)];
            // Cubes start fully transparent and stay so until the first stage fades them in.
            parts.m_cubeImages.push_back(ui::image(cube, "conversion/cube", color.withAlpha(0)));
        }
    }
    return root.add<WinAnimation>(parts);
}

} // namespace tolvan::conversion
