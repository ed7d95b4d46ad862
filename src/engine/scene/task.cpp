/*
 * Runs coroutine tasks from the frame loop. Each started task keeps a stack of coroutines, of
 * which only the innermost is resumed: awaiting a Task pushes it on the stack, awaiting a Wait
 * records what the whole stack waits for. Scheduler::step looks at each stack once a frame and
 * resumes those whose wait is over.
 */
#include "engine/scene/task.h"

#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"

namespace tolvan {

/// A started task together with the tasks it is awaiting, innermost last.
struct RunningTask {
    ~RunningTask() { unwindTo(0); }

    bool alive() const { return !stopped && !frames.empty(); }

    void push(Task task) {
        task.handle_.promise().running = this;
        frames.push_back(std::move(task));
    }

    // A coroutine must not be destroyed while it executes, so a stop from inside run() only sets
    // the flag, and run() unwinds once control is back.
    void stop() {
        stopped = true;
        if (!executing)
            unwindTo(0);
    }

    void await(const Wait& wanted) {
        wait = wanted;
        waitingSince = gameTime().frame();
        deadline = clock() + wait.seconds_;
    }

    void step() {
        if (alive() && (dropOrphans() || due()))
            run();
    }

    void run() {
        executing = true;
        // Goes on within the same frame while the stack changes: a finished coroutine is popped
        // and its awaiter resumed, a pushed one gets its first turn. An unchanged depth means that
        // the innermost is now suspended on a Wait.
        while (alive()) {
            const std::size_t depth = frames.size();
            // A copy of the handle, because a push during resume() may reallocate `frames`.
            const Task::Handle innermost = frames.back().handle_;
            innermost.resume();
            if (innermost.done())
                frames.pop_back();
            else if (frames.size() == depth)
                break;
        }
        executing = false;
        if (stopped)
            unwindTo(0);
    }

private:
    double clock() const {
        return wait.clock_ == Wait::Clock::Scaled ? gameTime().now() : gameTime().realNow();
    }

    bool due() {
        // A float such as 0.1 is a hair more than six frames; that must not cost a seventh.
        constexpr double slack = 1e-5;
        // With a duration of 0 the deadline has already passed; the frame number is what holds the
        // task until a later frame.
        if (!wait.condition_)
            return gameTime().frame() > waitingSince && clock() + slack >= deadline;
        try {
            return wait.condition_();
        } catch (const std::exception& error) {
            reportFailure(error.what());
            stop();
            return false;
        }
    }

    /// Ends member coroutines whose object has gone; whoever awaited them goes on.
    bool dropOrphans() {
        // Searched from the outermost, so that whatever the orphan was awaiting ends along with
        // it.
        for (std::size_t depth = 0; depth < frames.size(); ++depth) {
            const Task::promise_type& promise = frames[depth].handle_.promise();
            if (promise.hasSubject && !promise.subject) {
                unwindTo(depth);
                return true;
            }
        }
        return false;
    }

    // Pops from the back, because an awaited coroutine may still refer to locals of the one
    // awaiting it.
    void unwindTo(std::size_t depth) {
        while (frames.size() > depth)
            frames.pop_back();
    }

    std::vector<Task> frames;
    Wait wait = nextFrame();
    long waitingSince = 0;
    double deadline = 0;
    bool executing = false;
    bool stopped = false;
};

void Task::promise_type::unhandled_exception() {
    // The bare throw raises the exception being handled once more, inside guarded.
    guarded([] { throw; });
    running->stop();
}

void Task::await_suspend(Handle awaiting) {
    // Only queues the awaited task; the loop in run() starts it after this suspension.
    awaiting.promise().running->push(std::move(*this));
}

void Wait::await_suspend(Task::Handle awaiting) const {
    awaiting.promise().running->await(*this);
}

Wait seconds(float duration) {
    return {Wait::Clock::Scaled, duration};
}

Wait realSeconds(float duration) {
    return {Wait::Clock::Real, duration};
}

Wait nextFrame() {
    return realSeconds(0);
}

Wait until(std::function<bool()> condition) {
    return Wait(std::move(condition));
}

bool TaskHandle::running() const {
    const auto task = task_.lock();
    return task && task->alive();
}

void TaskHandle::stop() const {
    if (const auto task = task_.lock())
        task->stop();
}

Wait TaskHandle::operator co_await() const {
    return until([handle = *this] { return !handle.running(); });
}

TaskHandle Scheduler::start(Task task, std::vector<TaskHandle>& adopt) {
    const auto running = std::make_shared<RunningTask>();
    const TaskHandle handle(running);
    std::erase_if(adopt, [](const TaskHandle& earlier) { return !earlier.running(); });
    adopt.push_back(handle);
    tasks_.push_back(running);
    running->push(std::move(task));
    running->run();
    return handle;
}

// Goes by index, since a step may start a task and reallocate `tasks_`. Ended tasks are erased
// only after the loop, which keeps the indices valid.
void Scheduler::step() {
    // Tasks started along the way have had their turn.
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i)
        tasks_[i]->step();
    std::erase_if(tasks_, [](const auto& task) { return !task->alive(); });
}

} // namespace tolvan
