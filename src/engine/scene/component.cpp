/*
 * Wakes and rests a component as its own flag and its object's state change, and runs its tasks
 * and delayed calls. create must come first, because followHierarchy activates nothing before
 * created_ is set. Tasks and calls are in separate lists, so an object that turns inactive can
 * stop the tasks and leave the calls pending.
 */
#include "engine/scene/component.h"

#include "engine/scene/object.h"
#include "engine/scene/scheduler.h"

namespace tolvan {
namespace {

Task delayed(float delay, std::function<void()> callback) {
    co_await seconds(delay);
    callback();
}

void stopAll(std::vector<TaskHandle>& tasks) {
    // The list is emptied first, so a stop that reaches back into it cannot disturb the loop.
    for (const TaskHandle& task : std::exchange(tasks, {}))
        task.stop();
}

} // namespace

Component::~Component() {
    stopAllTasks();
    cancelCalls();
}

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    followHierarchy();
}

TaskHandle Component::start(Task task) {
    if (!object_->activeInHierarchy())
        return {};
    return Scheduler::current().start(std::move(task), tasks_);
}

void Component::stopAllTasks() {
    stopAll(tasks_);
}

TaskHandle Component::callAfter(float delay, std::function<void()> callback) {
    return Scheduler::current().start(delayed(delay, std::move(callback)), calls_);
}

void Component::cancelCalls() {
    stopAll(calls_);
}

void Component::create() {
    if (created_ || !object_->activeInHierarchy())
        return;
    // Set before the callback, so onCreate is not run again if it fails or leads back here.
    created_ = true;
    guarded([this] { onCreate(); });
}

void Component::followHierarchy() {
    const bool wanted = created_ && enabled_ && object_->activeInHierarchy();
    if (wanted == live())
        return;
    changed();
    if (wanted) {
        // Filled before onActivate, since listen does nothing without it.
        activation_.emplace();
        guarded([this] { onActivate(); });
    } else {
        activation_.reset();
        guarded([this] { onDeactivate(); });
    }
}

} // namespace tolvan
