#include "games/proportion/prism.h"

#include "engine/gfx/painter.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "engine/ui/theme.h"

#include <cmath>

namespace tolvan::proportion {
namespace {

/// How many of a face's own units make a world unit.
constexpr float faceUnits = 200;

/// An upright regular prism, in world units.
struct Prism {
    int sides;
    /// Of one side.
    Vec2 size;

    float axisToSide() const { return size.x / 2 / std::tan(pi / sides); }
    float axisToEdge() const { return size.x / 2 / std::sin(pi / sides); }
};

Prism prismFor(const PrapotionSections& section) {
    const Vec2 side = section.blocks.size() <= 3 ? Vec2{3, 2.8f} : Vec2{2.8f, 2};
    // Triangles are shallower, so they may be wider and look the same size.
    return {section.faceCount(), section.faceCount() == 3 ? side * 1.06f : side};
}

/// A surface `distance` from the drum's centre, seen from the front once `rotation` is undone.
Object& addSurface(Object& drum, std::string name, Quat rotation, float distance, Light& light) {
    Object& surface = drum.addChild(std::move(name));
    surface.rotation = rotation;
    surface.position = rotation * Vec3{0, 0, -distance};
    surface.add<Surface>(light);
    return surface;
}

/// The top (1) or the bottom (-1), with the brass collar that the pole goes through.
void addCap(Object& drum, Prism prism, float end, Color color, Light& light) {
    std::vector<Vec2> corners;
    for (int i = 0; i < prism.sides; ++i)
        corners.push_back(Vec2::direction(-90 * end + (i + 0.5f) * 360 / prism.sides) * prism.axisToEdge());
    const float pole = poleWidth(prism.sides) / 2;
    addSurface(drum, "cap", Quat::around({1, 0, 0}, 90 * end), prism.size.y / 2, light)
        .add<Drawing>([corners, pole](Painter& painter, Rect, Color paint) {
            painter.convexPolygon(corners, paint);
            painter.sector({}, pole * 2, 0, 360, paint.shaded(0.8f));
            painter.sector({}, pole * 1.6f, 0, 360, theme::gold);
            painter.sector({}, pole, 0, 360, theme::gold.shaded(0.8f));
        })
        .color = mix(color, theme::white, 0.25f);
}

/// The length of pole that stands in front of whichever cap the camera sees.
void addAxle(Object& chunk, Prism prism, float pitch) {
    const Sprite pole("proportion/pole");
    chunk.add<Drawing>([=, &chunk](Painter& painter, Rect, Color) {
        const float toEye = scene().camera().object().position.y - chunk.worldPosition().y;
        if (std::abs(toEye) > prism.size.y / 2)
            painter.sprite(pole, Rect::around({0, std::copysign(pitch / 2, toEye)},
                                              {poleWidth(prism.sides), pitch - prism.size.y}));
    });
}

} // namespace

float poleWidth(int faceCount) {
    return faceCount == 4 ? 0.75f : 0.7f;
}

ChunkManager& buildChunk(Object& chunk, const PrapotionSections& section, int row, float pitch,
                         Light& light) {
    const PrapotionBlocks& block = section.blocks.at(row);
    const Prism prism = prismFor(section);
    Object& drum = chunk.addChild("drum");
    drum.add<Grip>();

    for (const float end : {1.f, -1.f})
        addCap(drum, prism, end, rowColor(row), light);
    std::vector<Ref<MyContent>> faces;
    for (int i = 0; i < prism.sides; ++i) {
        const Quat facing = Quat::around({0, 1, 0}, i * 360.f / prism.sides);
        Object& side = addSurface(drum, "face", facing, prism.axisToSide(), light);
        side.sized(prism.size * faceUnits).scaled(1 / faceUnits);
        faces.push_back(addFace(side, block, block.faces.at(i), row));
    }
    addAxle(chunk.addChild("axle"), prism, pitch);
    return chunk.add<ChunkManager>(
        ChunkManager::Parts{.m_Contents = std::move(faces), .m_ValueType = block.title, .drum = drum});
}

} // namespace tolvan::proportion
