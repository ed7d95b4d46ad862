#include "engine/engine_fixture.h"
#include "engine/ui/surface.h"
#include "engine/ui/widgets.h"

namespace tolvan {
namespace {

struct Surfaces : EngineTest {
    /// How bright the one surface of the scene is drawn; nothing when it is left out.
    std::optional<float> shade() {
        const std::vector<PlacedVisual> placed = placeVisuals();
        return placed.empty() ? std::nullopt : std::optional(placed.front().placement.tint.r);
    }
};

TEST_F(Surfaces, AreShadedByTheLightAndHiddenFromBehind) {
    scene().camera().perspective = true;
    Light& light = world().addChild("light").add<Light>();
    Object& side = world().addChild("side").sized(1, 1);
    side.add<Surface>(light);
    ui::box(side, theme::white);
    EXPECT_EQ(shade(), 1);

    side.rotation = Quat::around({0, 1, 0}, 60);
    light.intensity = 0.8f;
    EXPECT_NEAR(shade().value(), 0.8f * 0.75f, 0.001f);

    // A side that looks to the left is seen only when it stands to the right of the camera.
    side.rotation = Quat::around({0, 1, 0}, 90);
    side.at(2, 0);
    EXPECT_NEAR(shade().value(), 0.8f * 0.5f, 0.001f);
    side.at(-2, 0);
    EXPECT_FALSE(shade());
}

} // namespace
} // namespace tolvan
