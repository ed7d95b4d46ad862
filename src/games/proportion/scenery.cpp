/*
 * Builds the surroundings of the column: two tiled pillars with a shade between them, the pole,
 * the light and the clouds. buildBoard makes its pieces first and then hands the light, the pole
 * and the pillars to the ChunkGenrator that it puts on the empty column.
 */
#include "games/proportion/scenery.h"

#include "engine/gfx/painter.h"
#include "engine/tween/tween.h"
#include "engine/ui/widgets.h"

namespace tolvan::proportion {
namespace {

Object& addPillar(Object& board, float pattern) {
    constexpr float width = 1;
    Object& pillar = board.addChild("pillar").sized(width, columnHeight / 1.5f).onLayer(depth::pillars);
    pillar.position = {0, 3, 1};
    Image& stone = pillar.add<Image>("proportion/pillar");
    stone.fit = Image::Fit::Tile;
    // Scales the tile so that one copy spans the pillar's width and keeps its shape: a sprite of
    // 200 by 300 gives tiles of 1 by 1.5.
    stone.tileSize = stone.sprite.size() * (width / stone.sprite.size().x);
    stone.textureOffset.y = pattern;
    return pillar;
}

/// Darkens the landscape between the pillars, so that the column stands out from it.
void addShade(Object& board, Ref<Object> pillar) {
    Object& shade = board.addChild("shade").onLayer(depth::shade);
    shade.position = {0, 3, 1};
    shade.add<Drawing>([pillar](Painter& painter, Rect, Color) {
        // Reads the pillar's x at each drawing, so the width follows the pillar when it is moved.
        // At the starting x of 0 the shade has no width.
        painter.box(Rect::around({}, {2 * pillar->position.x, columnHeight}), theme::night.withAlpha(0.55f));
    });
}

void drift(Object& cloud, float distance, float seconds) {
    tween::moveX(cloud, cloud.position.x + distance, seconds,
                 {.ease = Ease::InOutSine, .loops = tween::forever, .yoyo = true});
}

} // namespace

ChunkGenrator& buildBoard(Object& board, PrapositionData& content) {
    Object& column = board.addChild("column");
    Light& light = board.addChild("light").add<Light>();
    light.ambient = 0.74f;
    light.object().rotation = Quat::euler({12, 8, 0});
    Object& left = addPillar(board, 0);
    // A different pattern offset keeps the two pillars from looking like copies.
    Object& right = addPillar(board, 0.5f);
    addShade(board, left);
    // Has no width yet, so it cannot be seen until one is set.
    Object& pole = board.addChild("pole").at(0, 3).sized(0, columnHeight).onLayer(depth::pole);
    pole.add<Image>("proportion/pole");
    return column.add<ChunkGenrator>(
        ChunkGenrator::Parts{.content = content,
                             .light = light,
                             .pole = pole,
                             .m_SideDecorations_1 = left,
                             .m_SideDecoration_2 = right,
                             .m_blockSlideClip = AudioClip("proportion/slide_in")});
}

void buildClouds(Object& stage) {
    Object& clouds = stage.addChild("clouds").stretched().onLayer(depth::farClouds);
    for (const Vec2 place : {Vec2{-480, 520}, Vec2{500, 130}, Vec2{-520, -260}}) {
        Object& cloud = clouds.addChild("cloud").at(place).scaled(0.8f);
        ui::image(cloud, "proportion/cloud");
        // Each cloud drifts towards the middle and back, and the higher ones take longer: the one
        // at -480 goes 120 to the right in 11 + 520 / 200 = 13.6 s.
        drift(cloud, -place.x / 4, 11 + place.y / 200);
    }
    Object& bank = clouds.addChild("bank").anchored(anchor::bottom).at(-36, 146).onLayer(depth::nearClouds);
    ui::image(bank, "proportion/cloud_bank");
    // Goes from -36 to 36, so the bank swings evenly about the centre.
    drift(bank, 72, 8);
}

} // namespace tolvan::proportion
