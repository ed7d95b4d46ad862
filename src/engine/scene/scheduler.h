#pragma once

#include "engine/base/current.h"
#include "engine/scene/task.h"

#include <vector>

namespace tolvan {

/// Steps every started task once a frame, oldest first.
class Scheduler : public Current<Scheduler> {
public:
    /// Runs the task up to its first wait. `adopt` gets the handle before that, so that the task can
    /// already be stopped by what it does first.
    TaskHandle start(Task task, std::vector<TaskHandle>& adopt);
    void step();

private:
    std::vector<std::shared_ptr<RunningTask>> tasks_;
};

} // namespace tolvan
