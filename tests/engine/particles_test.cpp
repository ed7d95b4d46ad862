/*
 * Runs particle systems through engine time and checks their particles, how they end and how they
 * are drawn. Each test makes its effects with effect(), lets time pass with wait() and then looks
 * at the live particles. The finished counter adds up the ends of all effects of one test, and
 * starts at zero because GoogleTest builds a new fixture for each.
 */
#include "engine/engine_fixture.h"
#include "engine/gfx/painter.h"
#include "engine/gfx/rasteriser.h"
#include "engine/particles/particle_system.h"

namespace tolvan {
namespace {

struct ParticlesTest : EngineTest {
    ParticleSystem& effect(const ParticleSettings& settings) {
        auto& system = canvas().addChild("effect").add<ParticleSystem>(settings);
        system.onFinished.add(system, [this] { ++finished; });
        return system;
    }

    int finished = 0;
};

TEST_F(ParticlesTest, ABurstFliesFinishesOnceAndPlaysAgainOnActivation) {
    auto& burst = effect({.burst = 12, .speed = 100, .direction = 0, .gravity = {0, -200}});
    wait(0.5f);
    ASSERT_EQ(burst.particles().size(), 12u);
    // After 0.5 s: 100 * 0.5 = 50 across and -200 * 0.5 * 0.5 / 2 = -25 in height.
    EXPECT_LT((burst.particles()[0].position - Vec2{50, -25}).length(), 2);
    wait(2);
    EXPECT_FALSE(burst.isPlaying());
    EXPECT_EQ(finished, 1);

    for (int i = 0; i < 2; ++i) {
        burst.object().setActive(false);
        burst.play();
        // While the object is inactive play() starts nothing; the twelve appear on activation,
        // before any time passes.
        EXPECT_FALSE(burst.isPlaying());
        burst.object().setActive(true);
        EXPECT_EQ(burst.particles().size(), 12u);
    }
}

TEST_F(ParticlesTest, ALoopIsPrewarmedPausesAndDiesOutWhenStopped) {
    auto& snow = effect({.rate = 20, .loop = true, .prewarm = true, .lifetime = 3});
    // 20 a second for 3 s make 60, all there before the first wait.
    EXPECT_NEAR(snow.particles().size(), 60, 2);
    snow.pause();
    const float age = snow.particles()[0].age;
    wait(1);
    snow.play();
    EXPECT_EQ(snow.particles()[0].age, age);
    wait(5);
    EXPECT_NEAR(snow.particles().size(), 60, 2);

    snow.stop();
    wait(1.5f);
    // Half of the 3 s lifetime has passed without new particles, so half of the 60 are left.
    EXPECT_NEAR(snow.particles().size(), 30, 2);
    wait(2);
    EXPECT_EQ(finished, 1);
}

TEST_F(ParticlesTest, EmissionIsBoundedAndLeavesTheGamesChanceAlone) {
    Random untouched = rng();
    auto& timed = effect({.rate = 100, .duration = 0.255f, .lifetime = {5, 6}});
    auto& flood = effect({.rate = 1e9f, .loop = true, .maxParticles = 40});
    wait(1.5f);
    // 100 * 0.255 is 25.5, of which only whole particles count; none has reached its 5 s yet.
    EXPECT_EQ(timed.particles().size(), 25u);
    EXPECT_EQ(flood.particles().size(), 40u);
    // Equal only if no effect has drawn from the game's own generator since the copy.
    EXPECT_EQ(rng().real(0, 1), untouched.real(0, 1));
}

TEST_F(ParticlesTest, ParticlesAreDrawnWhereTheyAreInTheirColourAndSize) {
    auto& puff = effect({.colors = {{1, 0, 0}}, .burst = 1, .size = 10, .endScale = 5});
    wait(0.5f);
    puff.particles()[0].position = {70, 30};
    DrawList list;
    list.reset({100, 100}, {0, 0, 0});
    Painter painter(list);
    puff.draw(painter, {});
    Bitmap picture;
    rasterise(list, picture);
    // 12 pixels right of the centre is inside the grown particle, 17 is outside.
    EXPECT_EQ(picture.at(82, 30), 0xFFFF0000);
    EXPECT_EQ(picture.at(87, 30), 0xFF000000);
}

} // namespace
} // namespace tolvan
