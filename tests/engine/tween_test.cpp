/*
 * Runs tweens and animation clips on an object for set times and checks where it ends up and which
 * callbacks fired. The tests cover delays, the time scale, overlapping tweens, the death of the
 * object, sequences and queued clips.
 */
#include "engine/engine_fixture.h"
#include "engine/tween/animation.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace tolvan {
namespace {

struct Tweens : EngineTest {
    Object& thing = world().addChild("thing");
};

TEST_F(Tweens, StartWhenTheDelayEndsEaseOutAndLandExactly) {
    int completions = 0;
    tween::moveX(thing, 0.3f, 1, {.delay = 0.5f, .then = [&] { ++completions; }});
    wait(0.25f);
    thing.position.x = -3.7f;
    thing.setActive(false);
    wait(0.75f);
    // The start is read when the delay ends, so the way is 4 long, from -3.7 to 0.3. Halfway
    // through its second the eased tween has done 3/4 of it: -3.7 + 3 = -0.7. The inactive object
    // moves all the same.
    EXPECT_NEAR(thing.position.x, -0.7f, 1e-3);
    gameTime().scale = 0;
    wait(5);
    EXPECT_EQ(completions, 0);
    gameTime().scale = 1;
    wait(0.5f);
    EXPECT_EQ(thing.position.x, 0.3f);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, OfNoLengthApplyAtOnceAndTheLaterOfTwoWins) {
    Image& image = thing.add<Image>(Color::hex(0xFF0000), 0);
    tween::fade(image, 0.5f, 0);
    EXPECT_EQ(image.color, Color::hex(0xFF0000, 0.5f));
    tween::moveY(thing, 10, 1);
    tween::moveY(thing, -10, 0.5f);
    wait(0.5f);
    EXPECT_EQ(thing.position.y, -10);
    wait(0.5f);
    // The longer tween kept running underneath and takes over once the later one has ended.
    EXPECT_EQ(thing.position.y, 10);
}

TEST_F(Tweens, DieWithTheirObjectWithoutCompleting) {
    bool completed = false;
    const Tween running = tween::scale(thing, 2, 0.1f, {.then = [&] { completed = true; }});
    thing.destroy();
    wait(1);
    EXPECT_FALSE(completed || running.running());
}

TEST_F(Tweens, OverlappingShakesLeaveNoTrace) {
    thing.at(5, 5);
    tween::shake(thing, {30, 30}, 0.5f);
    wait(0.13f);
    EXPECT_NE(thing.position.x, 5);
    tween::shake(thing, {30, 0}, 0.5f);
    wait(1);
    EXPECT_NEAR((thing.position.xy() - Vec2{5, 5}).length(), 0, 1e-3);
}

TEST_F(Tweens, ASequenceLoopsUntilItIsKilled) {
    int rounds = 0;
    // The steps are functions, so each round makes new tweens.
    const auto out = [&] { return tween::moveX(thing, 1, 0.25f, {.then = [&] { ++rounds; }}); };
    const auto back = [&] { return tween::moveX(thing, 0, 0.25f); };
    const Tween loop = tween::sequence(thing, {out, back}, tween::forever);
    wait(1.6f);
    loop.kill();
    const float stoppedAt = thing.position.x;
    wait(1);
    // A round lasts 0.5 seconds, so out ends at 0.25, 0.75 and 1.25; the next end, at 1.75, comes
    // after the kill.
    EXPECT_EQ(rounds, 3);
    EXPECT_EQ(thing.position.x, stoppedAt);
}

TEST_F(Tweens, AQueuedClipFollowsALoopingOneAndOnlyFinishedClipsCallBack) {
    int ends = 0;
    const auto slide = [](Object& object, float moment) { object.at(curve(moment, {{0, 0}, {1, 8}}), 0); };
    Animation& animation = thing.add<Animation>();
    animation.add({"idle", 0.5f, slide, true}).add({"leave", 0.5f, slide, false, [&] { ++ends; }});
    animation.play("leave");
    wait(0.25f);
    EXPECT_NEAR(thing.position.x, 4, 1e-3);
    animation.play();
    animation.queue("leave");
    wait(0.9f);
    // The clip that play cut off did not call back. Had the queued one cut in at once, it would
    // have ended after 0.5 seconds and counted here.
    EXPECT_EQ(ends, 0);
    wait(1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(animation.playing());
}

} // namespace
} // namespace tolvan
