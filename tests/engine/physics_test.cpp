/*
 * Drops, pushes and moves bodies on the canvas and checks where they end up, which contact events
 * they send and what queries find. The tests build their scenes from ball(), which has a body, and
 * slab(), which has only a collider and so stays put. watch() writes the events of one source into
 * heard, and news() lets time pass and hands over what was heard. Positions of objects are in
 * canvas units, while velocities, contact points and queries are in world units, 192 times as
 * large.
 */
#include "engine/engine_fixture.h"
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include <cmath>

namespace tolvan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct PhysicsTest : EngineTest {
    /// On the canvas, where 192 units are one of the world's.
    Object& ball(std::string name, Vec2 place, Rigidbody2D::Kind kind = Rigidbody2D::Dynamic) {
        Object& object = canvas().addChild(std::move(name)).at(place);
        object.add<Rigidbody2D>(kind);
        object.add<CircleCollider>(50);
        return object;
    }

    BoxCollider& slab(std::string name, Vec2 place, Vec2 size = {1000, 100}) {
        return canvas().addChild(std::move(name)).at(place).sized(size).add<BoxCollider>();
    }

    /// Writes down the events, a run of stays only once.
    void watch(ContactSource& source) {
        const auto note = [&](Event<const Contact&>& event, std::string word) {
            // The word is captured by copy, since the listener runs long after this call has
            // returned.
            event.add(source, [this, word](const Contact& contact) {
                const std::string line = word + " " + contact.name;
                // Begins and ends are written down every time, so that one sent twice fails the
                // test. A stay is dropped only if the line before it is the same.
                if (!word.ends_with("stay") || heard.empty() || heard.back() != line)
                    heard.push_back(line);
                // Kept for stays that are not written down too, so this is the newest contact of
                // any kind.
                last = contact;
            });
        };
        note(source.onContactBegin, "begin");
        note(source.onContactStay, "stay");
        note(source.onContactEnd, "end");
        note(source.onTriggerBegin, "trigger begin");
        note(source.onTriggerStay, "trigger stay");
        note(source.onTriggerEnd, "trigger end");
    }

    std::vector<std::string> news(float time = 0.2f) {
        wait(time);
        // Leaves heard empty, so a stay that goes on is written down once more in the next news.
        return std::exchange(heard, {});
    }

    std::vector<std::string> heard;
    Contact last;
};

TEST_F(PhysicsTest, ABodyFallsOntoAFloorAndThroughItOnceItIsATrigger) {
    BoxCollider& floor = slab("floor", {0, -400});
    floor.object().tag = "ground";
    Object& falling = ball("ball", {96, 0});
    watch(falling.get<Rigidbody2D>());
    EXPECT_THAT(news(2), ElementsAre("begin floor", "stay floor"));
    // The floor's top is at -400 + 50 = -350, and the ball's radius of 50 rests on it.
    EXPECT_NEAR(falling.position.y, -300, 3);
    EXPECT_EQ(last.tag, "ground");
    EXPECT_LT((last.point - Vec2{96, -350} / 192).length(), 0.02f);

    falling.get<CircleCollider>().radius = 100;
    // Growing the ball lifts it to -350 + 100 = -250 without ending the contact, so no second
    // begin is heard.
    EXPECT_THAT(news(1), ElementsAre("stay floor"));
    EXPECT_NEAR(falling.position.y, -250, 3);

    floor.isTrigger = true;
    // Turning solid into trigger ends the one kind of contact and begins the other, which ends in
    // turn when the ball has fallen through.
    EXPECT_THAT(news(2),
                ElementsAre("end floor", "trigger begin floor", "trigger stay floor", "trigger end floor"));
}

TEST_F(PhysicsTest, GravityForcesAndFreezing) {
    Object& balloon = ball("balloon", {});
    auto& body = balloon.get<Rigidbody2D>();
    body.gravityScale = -0.5f;
    body.mass = 0.01f;
    body.addForce({0.3f, 0});
    wait(1);
    // 0.3 / 0.01 is an acceleration of 30, and 0.6 is what 0.02 s of it gives: the force acts for
    // one short step, not for the whole second.
    EXPECT_NEAR(body.velocity.x, 0.6f, 1e-3);
    // Half of gravity, upwards, for 1 s: 9.81 / 2 / 2, in world units.
    EXPECT_NEAR(balloon.worldPosition().y, 9.81f / 4, 0.2f);

    body.freezePosition = true;
    const Vec3 held = balloon.position;
    wait(1);
    EXPECT_EQ(balloon.position, held);
    body.freezePosition = false;
    wait(0.2f);
    // 0.2 s of 4.905 is 0.98. The speed from before the freeze is gone, or it would be added to
    // this.
    EXPECT_NEAR(body.velocity.y, 0.98f, 0.11f);

    body.setKind(Rigidbody2D::Kinematic);
    const Vec3 stopped = balloon.position;
    wait(1);
    // Neither gravity nor the speed it had as a dynamic body moves a kinematic one.
    EXPECT_EQ(balloon.position, stopped);
}

TEST_F(PhysicsTest, MotionIsEvenFromFrameToFrameAndAddsToMovesByHand) {
    Object& bubble = ball("bubble", {});
    bubble.get<Rigidbody2D>().gravityScale = 0;
    // 60 canvas units a second, which is one unit in each frame of 1/60 s.
    bubble.get<Rigidbody2D>().velocity = {60.f / 192, 0};
    wait(0.1f);
    const Vec3 start = bubble.position;
    for (int frame = 1; frame <= 12; ++frame) {
        bubble.position.y -= 5;
        wait(1 / 60.f);
        // A frame that showed no motion, or that of two frames, would be a whole unit off.
        EXPECT_NEAR(bubble.position.x, start.x + frame, 0.05f);
    }
    // Twelve moves by hand of 5 each; the physics must keep them and not put its own height back.
    EXPECT_NEAR(bubble.position.y, -60, 0.01f);
}

TEST_F(PhysicsTest, CollidersOnChildrenCarryTheirBodyAndBoxesTopple) {
    slab("floor", {0, -400});
    Object& tower = canvas().addChild("tower").turned(20);
    tower.add<Rigidbody2D>();
    // The boxes reach from -200 to 0 and from -10 to 190, so they overlap, and both belong to the
    // body on their parent.
    tower.addChild("low").at(0, -100).sized(40, 200).add<BoxCollider>();
    tower.addChild("high").at(0, 90).sized(40, 200).add<BoxCollider>();
    watch(tower.get<Rigidbody2D>());
    // The parent's body hears of its children's contacts, but the two overlapping boxes never
    // report each other.
    EXPECT_THAT(news(4), testing::Each(testing::EndsWith("floor")));
    EXPECT_NEAR(tower.angle(), 90, 1);
    // Lying on its side, the tower has its middle half its width of 40 above the floor's top: -350
    // + 20.
    EXPECT_NEAR(tower.position.y, -330, 4);
}

TEST_F(PhysicsTest, ThingsMovedByHandTouchUntilOneOfThemLeaves) {
    // Two circles of radius 50 touch while their centres are less than 100 apart, so 99 is in
    // touch and 101 is not. Destroying comes last, because the check after the loop needs the last
    // contact's object to be gone.
    const std::vector<std::function<void(Object&)>> departures{
        [](Object& other) { other.position.x = 101; },
        [](Object& other) { other.setActive(false); },
        [](Object& other) { other.get<Collider>().setEnabled(false); },
        [](Object& other) { other.scaled(0); },
        [](Object& other) { other.position.x = NAN; },
        [&](Object& other) { other.setParent(canvas().addChild("far").at(500, 0)); },
        [](Object& other) { other.destroy(); },
    };
    watch(ball("card", {}, Rigidbody2D::Kinematic).get<Collider>());
    for (const auto& leave : departures) {
        // A new object for each round, as the one before was left out of reach, switched off,
        // misshapen or destroyed.
        Object& other = ball("other", {300, 0}, Rigidbody2D::Kinematic);
        EXPECT_THAT(news(), IsEmpty());
        other.position.x = 99;
        EXPECT_THAT(news(), ElementsAre("begin other", "stay other"));
        EXPECT_EQ(last.other.get(), &other);
        leave(other);
        EXPECT_THAT(news(), ElementsAre("end other"));
    }
    // The kept contact does not hold on to the destroyed object: its reference has become empty.
    EXPECT_FALSE(last.other);
}

TEST_F(PhysicsTest, ListenersMayChangeAnything) {
    slab("first", {}).isTrigger = true;
    slab("second", {}).isTrigger = true;
    Object& bubble = ball("bubble", {});
    watch(bubble.get<Collider>());
    bubble.get<Collider>().onTriggerBegin.add(bubble, [&](const Contact& contact) {
        bubble.setActive(false);
        contact.other->destroy();
        ball("newcomer", {0, 900});
    });
    // The bubble lies in both triggers, but the listener switches it off during the first event,
    // so neither the second trigger nor an end is reported. Switched on again, it meets only the
    // second, as the first was destroyed.
    EXPECT_THAT(news(), ElementsAre("trigger begin first"));
    bubble.setActive(true);
    EXPECT_THAT(news(), ElementsAre("trigger begin second"));

    scene().load("other");
    wait(0.1f);
    // Loading another scene takes the old colliders out of the world as well.
    EXPECT_THAT(physics().overlapping(Rect{{-99, -99}, {99, 99}}), IsEmpty());
}

TEST_F(PhysicsTest, QueriesSeeThingsWhereTheyAreNowAndPickTheTopmost) {
    Object& balloon = ball("balloon", {192, 0}).scaled(2);
    Collider& icon = balloon.addChild("icon").add<CircleCollider>(10);
    Collider& bar = slab("bar", {192, 0}, {20, 900});
    bar.object().turned(90).setSiblingIndex(0);
    // In world units the balloon has a radius of 100 / 192 = 0.52 around (1, 0), the icon one of
    // 20 / 192 = 0.10, and the turned bar reaches from -1.34 to 3.34. No time has passed since
    // they were placed.
    EXPECT_EQ(physics().pick({1, 0}), &icon);
    EXPECT_EQ(physics().pick({1, 0.5f}), &balloon.get<Collider>());
    EXPECT_EQ(physics().pick({3, 0}), &bar);
    EXPECT_EQ(physics().pick({1, 0.55f}), nullptr);
    bar.object().onLayer(999);
    // The layer outweighs the order among siblings, which had put the bar at the bottom.
    EXPECT_EQ(physics().pick({1, 0}), &bar);

    EXPECT_THAT(physics().overlapping(Rect{{1.3f, 0.3f}, {2, 2}}), ElementsAre(&balloon.get<Collider>()));
    // The corner is 0.64 from the centre and so outside the circle, though inside the square
    // around it. The corner before was 0.42 away.
    EXPECT_THAT(physics().overlapping(Rect{{1.45f, 0.45f}, {2, 2}}), IsEmpty());
}

TEST_F(PhysicsTest, SenselessNumbersDoNotSpread) {
    slab("floor", {0, -400});
    Object& bystander = ball("bystander", {-400, 0});
    // The odd objects of each round stay in the world, so later rounds run among them.
    for (const float n : {NAN, INFINITY, 1e30f, 1e-30f, 0.f, -1.f}) {
        auto& body = ball("odd", {}).get<Rigidbody2D>();
        body.velocity = {n, n};
        body.mass = body.drag = body.gravityScale = body.angularVelocity = n;
        body.addForce({n, n});
        ball("scaled", {200, 0}).scaled(n);
        ball("inside", {}).setParent(canvas().addChild("parent").at(400, 0).scaled(n));
        ball("turned", {200, 300}).turned(n);
        wait(0.3f);
    }
    // Rests on the floor as in an undisturbed world: -350 + 50.
    EXPECT_NEAR(bystander.position.y, -300, 3);
}

} // namespace
} // namespace tolvan
