/*
 * Checks coroutine tasks and delayed calls against frames, the time scale and the life of their
 * owner. Worker's coroutines add 1, 10 or 100 to ticks as they pass certain points, so one total
 * tells which lines ran. Tests start them on the worker of the fixture and then move time on with
 * step or wait.
 */
#include "engine/engine_fixture.h"

namespace tolvan {
namespace {

struct Worker : Component {
    Task count(float wait) {
        for (;;) {
            ++ticks;
            co_await seconds(wait);
        }
    }

    Task countOnce(Wait wait) {
        co_await wait;
        ++ticks;
    }

    Task awaitInline(Ref<Worker> other) {
        co_await other->countOnce(seconds(1));
        ticks += 100;
    }

    Task awaitSeparate(TaskHandle other) {
        co_await other;
        ticks += 100;
    }

    // Runs up to its co_await inside start, so main is already stopped when the caller's next line
    // runs.
    Task stopMain() {
        main.stop();
        co_await nextFrame();
        ticks += 10;
    }

    Task startWhatStopsMe() {
        co_await nextFrame();
        const TaskHandle stopper = start(stopMain());
        ++ticks;
        co_await stopper;
        ticks += 100;
    }

    // Deactivation takes effect at the next co_await: the first increment still runs, the 100
    // never does.
    Task hideMyself() {
        object().setActive(false);
        ++ticks;
        co_await nextFrame();
        ticks += 100;
    }

    // at() throws on the empty vector, so ticks is not assigned. The exception passes on into
    // awaitFailure and skips its 100 too.
    Task readPastTheEnd() {
        co_await nextFrame();
        ticks = std::vector<int>().at(3);
    }

    Task awaitFailure() {
        co_await readPastTheEnd();
        ticks += 100;
    }

    TaskHandle main;
    int ticks = 0;
};

struct Tasks : EngineTest {
    Worker& hire() { return world().addChild("worker").add<Worker>(); }
    Worker& worker = hire();
};

TEST_F(Tasks, RunAtOnceAndResumeOnTheFirstFrameAtOrAfterTheirTime) {
    worker.start(worker.count(0.1f));
    EXPECT_EQ(worker.ticks, 1);
    // Five frames stay short of 0.1 seconds; the sixth reaches it.
    step(5);
    EXPECT_EQ(worker.ticks, 1);
    step();
    EXPECT_EQ(worker.ticks, 2);
}

TEST_F(Tasks, OnlyRealWaitsAndConditionsPassWhileTimeStandsStill) {
    bool ready = false;
    gameTime().scale = 0;
    worker.start(worker.countOnce(seconds(0.1f)));
    worker.callAfter(0.1f, [&] { ++worker.ticks; });
    worker.start(worker.countOnce(realSeconds(0.1f)));
    worker.start(worker.countOnce(until([&] { return ready; })));
    wait(1);
    // With the scale at 0 the real wait has passed, giving 1. The condition then adds 1, and the
    // two scaled waits add 2 once time runs again.
    EXPECT_EQ(worker.ticks, 1);
    ready = true;
    step();
    EXPECT_EQ(worker.ticks, 2);
    gameTime().scale = 1;
    wait(0.1f);
    EXPECT_EQ(worker.ticks, 4);
}

TEST_F(Tasks, DieWithDeactivationWhileDelayedCallsGoOn) {
    worker.start(worker.hideMyself());
    EXPECT_FALSE(worker.start(worker.count(1)).running());
    worker.callAfter(0.1f, [&] { worker.ticks += 10; });
    wait(0.2f);
    worker.object().setActive(true);
    worker.callAfter(0.1f, [&] { worker.ticks += 1000; });
    worker.cancelCalls();
    wait(2);
    // hideMyself gave 1 before its wait and the first delayed call 10, though the object was
    // inactive. count never ran its first line, and the call worth 1000 was cancelled.
    EXPECT_EQ(worker.ticks, 11);
}

TEST_F(Tasks, MayBeStoppedByATaskTheyStartedWhichSurvives) {
    worker.main = worker.start(worker.startWhatStopsMe());
    step(5);
    // The stopped task still finishes the step it is in and adds 1, but does not get past its
    // co_await. The stopper lives on and adds 10.
    EXPECT_EQ(worker.ticks, 11);
}

TEST_F(Tasks, AnAwaitedTaskStopsWithItsCallerButASeparateOneDoesNot) {
    Worker& inlined = hire();
    Worker& separate = hire();
    worker.start(worker.awaitInline(inlined));
    worker.start(worker.awaitSeparate(separate.start(separate.countOnce(seconds(1)))));
    worker.stopAllTasks();
    wait(2);
    EXPECT_EQ(std::tuple(worker.ticks, inlined.ticks, separate.ticks), std::tuple(0, 0, 1));
}

TEST_F(Tasks, AMemberCoroutineEndsWithItsObjectWhoeverRunsIt) {
    Worker& other = hire();
    worker.start(worker.awaitInline(other));
    other.callAfter(0.5f, [&] { worker.ticks += 1; });
    other.object().destroy();
    wait(2);
    // The awaited coroutine ends with the destroyed object, and its caller goes on to add 100. The
    // delayed call of the destroyed object is dropped, or the total would be 101.
    EXPECT_EQ(worker.ticks, 100);
}

TEST_F(Tasks, AFailureEndsOnlyItsOwnTask) {
    Worker& other = hire();
    worker.start(worker.awaitFailure());
    other.start(other.countOnce(seconds(0.1f)));
    wait(1);
    EXPECT_EQ(std::pair(worker.ticks, other.ticks), std::pair(0, 1));
    expectedFaults = 1;
}

} // namespace
} // namespace tolvan
