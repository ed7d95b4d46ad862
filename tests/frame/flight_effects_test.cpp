/*
 * Checks by exact numbers how a background follows the camera and how a rocket's tail glows and
 * keeps upright, each on bare objects stepped through a few frames.
 */
#include "engine/engine_fixture.h"
#include "engine/ui/image.h"
#include "frame/effects/move_bg.h"
#include "frame/effects/rocket_tail_script.h"
#include "frame/effects/rotation_constrain.h"

namespace tolvan {
namespace {

using FlightEffects = EngineTest;

TEST_F(FlightEffects, ABackgroundSlidesAgainstTheCameraAndJumpsAheadOnceLeftBehind) {
    Object& still = world().addChild("still").sized(1, 1).scaled(2);
    Object& sliding = world().addChild("sliding").at(0, 5).sized(1, 1);
    still.add<MoveBG>(scene().camera(), 0);
    sliding.add<MoveBG>(scene().camera(), 0.5f);
    scene().camera().object().position.y = 1.9f;
    step(5);
    EXPECT_FLOAT_EQ(still.position.y, 0);
    // The camera rose by 1.9 and the factor is a half: 5 - 1.9 * 0.5 = 4.05.
    EXPECT_FLOAT_EQ(sliding.position.y, 4.05f);
    scene().camera().object().position.y = 2.1f;
    step(5);
    // Size 1 at scale 2 is 2 high. At 2.1 the camera is more than that height ahead, and the
    // background jumps by three heights.
    EXPECT_FLOAT_EQ(still.position.y, 6);
}

TEST_F(FlightEffects, ARocketTailGlowsFaintlyAndStaysUprightUnderATurningPlane) {
    Object& plane = world().addChild("plane");
    Object& tail = plane.addChild("tail");
    const Image& glow = tail.add<Image>();
    const Image& core = tail.addChild("core").add<Image>();
    tail.add<RocketTailScript>();
    tail.add<RotationConstrain>();
    EXPECT_EQ(glow.color.a, 0);
    plane.turned(30);
    wait(1);
    EXPECT_FLOAT_EQ(glow.color.a, 50 / 255.f);
    EXPECT_FLOAT_EQ(core.color.a, 30 / 255.f);
    // The plane's 30 degrees are undone by -30 on its child.
    EXPECT_NEAR(tail.angle(), -30, 0.01);
}

} // namespace
} // namespace tolvan
