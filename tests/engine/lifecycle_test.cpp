/*
 * Pins the order in which components are called back, and when destruction, scene loads and event
 * subscriptions take effect. Witness components append each callback to one shared string, the
 * tests run frames with step() or tap(), and read() returns and empties the string, so an
 * expectation covers just the calls since the last read. Activity changes take effect at once,
 * while destruction and loads wait for the frame's end.
 */
#include "engine/engine_fixture.h"

#include "engine/tween/tween.h"
#include "engine/ui/widgets.h"

namespace tolvan {
namespace {

/// Writes its callbacks into a shared diary.
struct Witness : Component {
    Witness(std::string& diary, std::string name) : diary(diary), name(std::move(name)) {}
    void note(const char* what) { diary += name + what + " "; }
    void onCreate() override { note(".create"); }
    void onActivate() override { note(".on"); }
    void onStart() override { note(".start"); }
    void update() override { note(".update"); }
    void onDeactivate() override { note(".off"); }
    void onDestroy() override { note(".destroy"); }

    std::string& diary;
    std::string name;
};

struct Diary {
    std::string read() { return std::exchange(diary, ""); }
    std::string diary;
};

// Diary comes first because bases are destroyed in reverse order: the string must outlive whatever
// EngineTest tears down, since each Witness holds a reference to it.
struct Lifecycle : Diary, EngineTest {};

TEST_F(Lifecycle, ATemplateIsBuiltWholeThenCreatedThenActivated) {
    Object& parent = world().spawn([&](Object& under) -> Object& {
        Object& built = under.addChild("parent");
        built.addChild("child").add<Witness>(diary, "a");
        built.add<Witness>(diary, "b");
        built.addChild("hidden").inactive().add<Witness>(diary, "c");
        EXPECT_EQ(read(), "");
        return built;
    });
    EXPECT_EQ(read(), "a.create b.create a.on b.on ");
    step();
    EXPECT_EQ(read(), "a.start b.start a.update b.update ");

    parent.setActive(false);
    // Under an inactive parent this calls nothing. Only when the parent is active again does c get
    // its onCreate, ahead of the onActivate of a and b.
    parent.child("hidden").setActive(true);
    EXPECT_EQ(read(), "a.off b.off ");
    EXPECT_FALSE(parent.child("hidden").activeInHierarchy());
    parent.setActive(true);
    step();
    EXPECT_EQ(read(), "c.create a.on b.on c.on c.start a.update b.update c.update ");
}

TEST_F(Lifecycle, AFrameRunsItsStagesInOrderAndAPressOnAButtonIsAlsoReadRaw) {
    struct Stages : Witness {
        using Witness::Witness;
        void fixedUpdate() override { note(".physics"); }
        void update() override { note(input().released() ? ".update(released)" : ".update"); }
        void animate() override { note(".clips"); }
        void lateUpdate() override { note(".late"); }
    };
    struct Waiter : Component {
        Task awaitRelease(std::string* diary) {
            co_await until([] { return input().released(); });
            *diary += "task ";
        }
    };
    Waiter& waiter = world().addChild("waiter").add<Waiter>();
    waiter.start(waiter.awaitRelease(&diary));
    Object& object = canvas().addChild("button").sized(300, 130);
    ui::button(object, "Go", theme::green).onClick.add(object, [&] {
        diary += "click ";
        Stages& stages = world().addChild("stages").add<Stages>(diary, "a");
        // The object is destroyed on the next line yet lives through this whole frame, so the
        // tween, short enough to end within it, still reaches its callback.
        tween::moveX(stages.object(), 1, 0.001f, {.then = [this] { diary += "tween "; }});
        stages.object().destroy();
    });
    tap({270, 480});
    // The click comes before the frame's stages, so the new component goes through all of them,
    // and released() still holds in update() and for the waiting task.
    EXPECT_EQ(read(), "click a.create a.on a.start a.physics a.update(released) task tween a.clips a.late "
                      "a.off a.destroy ");
}

TEST_F(Lifecycle, DestructionWaitsForTheFrameEndAndEmptiesReferences) {
    Object& parent = world().addChild("parent");
    const Ref<Witness> witness = parent.addChild("child").add<Witness>(diary, "a");
    witness->object().destroy();
    parent.destroy();
    // Neither this repeated call nor the child's own earlier destroy() may double the callbacks:
    // a.off and a.destroy are expected once.
    parent.destroy();
    EXPECT_TRUE(witness);
    step();
    EXPECT_EQ(read(), "a.create a.on a.start a.update a.off a.destroy ");
    EXPECT_FALSE(witness);
    EXPECT_THROW(witness->note(""), std::exception);
}

TEST_F(Lifecycle, ALoadHappensAtTheFrameEndAndKeepsOnlyKeptObjects) {
    const Ref<Object> local = canvas().addChild("local");
    const Ref<Object> kept = scene().kept().addChild("kept");
    gameTime().scale = 0;
    EXPECT_TRUE(scene().load("wide"));
    // An unknown name is refused without cancelling the load already asked for.
    EXPECT_FALSE(scene().load("nowhere"));
    EXPECT_TRUE(local);
    step();
    EXPECT_EQ(scene().name(), "wide");
    EXPECT_FALSE(local);
    EXPECT_TRUE(kept);
    EXPECT_EQ(gameTime().scale, 1);
    EXPECT_EQ(screen().size, (Vec2{960, 540}));
    EXPECT_EQ(canvas().size(), (Vec2{1920, 1080}));
}

TEST_F(Lifecycle, ListenersMayComeGoAndFailDuringARaise) {
    Event<> event;
    const Lifetime first, second, late;
    auto dying = std::make_unique<Lifetime>();
    event.add(first, [&] {
        diary += "first ";
        // The listener removes itself while running and goes on using its captures, so its
        // function has to stay alive until it returns.
        event.remove(first);
        event.remove(second);
        dying.reset();
        event.add(late, [&] { diary += "late "; });
        fail("on purpose");
    });
    event.add(second, [&] { diary += "second "; });
    event.add(*dying, [&] { diary += "dying "; });
    event.add(late, [&] { diary += "last "; });
    event.raise();
    // The second and dying listeners were dropped before their turn, late was added too late for
    // this raise, and the failure did not stop the last listener.
    EXPECT_EQ(read(), "first last ");
    event.raise();
    EXPECT_EQ(read(), "last late ");
    expectedFaults = 1;
}

TEST_F(Lifecycle, ListeningLastsUntilDeactivation) {
    struct Listener : Component {
        void onActivate() override { listen(event, &Listener::hear); }
        void hear(int amount) { heard += amount; }
        Event<int> event;
        int heard = 0;
    };
    Listener& listener = world().addChild("listener").add<Listener>();
    listener.object().setActive(false);
    listener.event.raise(1);
    listener.object().setActive(true);
    listener.event.raise(10);
    // A subscription that outlived deactivation would hear the 1, and then the 10 beside the new
    // subscription, giving 21.
    EXPECT_EQ(listener.heard, 10);
}

} // namespace
} // namespace tolvan
