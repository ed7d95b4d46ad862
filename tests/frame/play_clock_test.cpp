#include "driver/player.h"
#include "engine/scene/time.h"
#include "frame/hints/hint_controller.h"
#include "frame/level/pause_ui.h"
#include "frame/play/countdown.h"
#include "services/services.h"

#include <gtest/gtest.h>

namespace tolvan {
namespace {

/// Waits for three seconds of play, and counts five down three times: by what is left, from the time used
/// and in whole seconds.
class Rules : public Component {
public:
    Rules(PlayClock& clock, TimeBar bar)
        : countdown(Countdown::Parts{.clock = clock, .bar = bar}),
          fromTimeUsed(Countdown::Parts{.clock = clock, .fromTimeUsed = true}),
          wholeSeconds(Countdown::Parts{.clock = clock, .wholeSeconds = true}), clock_(clock) {}

    Countdown countdown, fromTimeUsed, wholeSeconds;
    double startedAt = 0;
    double waitedUntil = 0;
    int expiries = 0, expiriesFromTimeUsed = 0, expiriesInWholeSeconds = 0;

protected:
    void onStart() override {
        countdown.start(5);
        fromTimeUsed.start(5);
        wholeSeconds.start(5);
        start(waitForPlay());
    }
    void update() override {
        expiries += countdown.tick();
        expiriesFromTimeUsed += fromTimeUsed.tick();
        expiriesInWholeSeconds += wholeSeconds.tick();
    }

private:
    Task waitForPlay() {
        startedAt = gameTime().now();
        co_await clock_->seconds(3);
        waitedUntil = gameTime().now();
    }

    Ref<PlayClock> clock_;
};

void buildClockScene(Scene& scene) {
    addServices(scene);
    Object& canvas = scene.canvas();
    PauseUI& panel = buildPausePanel(canvas);
    buildPauseButton(canvas, panel.object());
    HintController& hints = buildHintScroll(canvas).get<HintController>();
    PlayClock& clock = canvas.add<PlayClock>(PlayClock::Parts{.pause = panel, .hints = hints});
    Object& bar = canvas.addChild("time").at(0, 700).sized(600, 100);
    scene.world().addChild("rules").add<Rules>(clock, addTimeBar(bar));
}

TEST(PlayClock, StandsStillUnderThePausePanelAndTheCountdownEndsOnce) {
    Player player({.platform = {.dataDir = "", .devices = false}, .scenes = {{"clock", buildClockScene}}});
    scene().load("clock");
    player.wait(1);
    const Ref<Rules> rules = scene().world().child("rules").get<Rules>();
    player.press("pause");
    const double pausedAt = gameTime().now();
    player.wait(10);
    EXPECT_EQ(rules->waitedUntil, 0);
    EXPECT_EQ(rules->expiries, 0);
    EXPECT_NEAR(rules->countdown.left(), 5 - (pausedAt - rules->startedAt), 0.05);
    EXPECT_NEAR(rules->fromTimeUsed.used(), pausedAt - rules->startedAt, 0.05);
    EXPECT_EQ(rules->fromTimeUsed.left(), 5 - rules->fromTimeUsed.used());

    player.press("resume");
    const double resumed = gameTime().now();
    player.wait(2.5f);
    EXPECT_GT(rules->waitedUntil, 0);
    // Three seconds of play, some before the pause and the rest after it.
    EXPECT_NEAR(rules->waitedUntil - resumed, 3 - (pausedAt - rules->startedAt), 0.1);

    player.wait(5);
    EXPECT_EQ(rules->expiries, 1);
    EXPECT_TRUE(rules->countdown.expired());
    EXPECT_EQ(rules->countdown.left(), 0);
    EXPECT_EQ(rules->expiriesFromTimeUsed, 1);
    EXPECT_TRUE(rules->fromTimeUsed.expired());
    EXPECT_EQ(rules->fromTimeUsed.left(), 0);
    EXPECT_EQ(player.faults(), 0);
}

TEST(PlayClock, AWholeSecondThatHasBegunRunsOutUnderThePause) {
    Player player({.platform = {.dataDir = "", .devices = false}, .scenes = {{"clock", buildClockScene}}});
    scene().load("clock");
    player.wait(0.5f);
    const Ref<Rules> rules = scene().world().child("rules").get<Rules>();
    // The first second is taken off as it begins.
    EXPECT_EQ(rules->wholeSeconds.left(), 4);
    player.wait(1);
    player.press("pause");
    player.wait(10);
    EXPECT_EQ(rules->wholeSeconds.left(), 3);

    // The second under way ran out under the pause, so the next one begins with the play.
    player.press("resume");
    player.wait(0.25f);
    EXPECT_EQ(rules->wholeSeconds.left(), 2);
    player.wait(2.25f);
    EXPECT_EQ(rules->wholeSeconds.left(), 0);
    EXPECT_FALSE(rules->wholeSeconds.expired());

    // The last second runs out under the pause, but the time runs out only with the play.
    player.wait(0.3f);
    player.press("pause");
    player.wait(3);
    EXPECT_EQ(rules->expiriesInWholeSeconds, 0);
    player.press("resume");
    player.wait(0.1f);
    EXPECT_EQ(rules->expiriesInWholeSeconds, 1);
    EXPECT_TRUE(rules->wholeSeconds.expired());
    EXPECT_EQ(player.faults(), 0);
}

} // namespace
} // namespace tolvan
