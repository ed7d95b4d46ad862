#pragma once

#include <functional>
#include <memory>

namespace tolvan {

/// Threads that wait to share out one piece of work at a time, so that work which would keep one core busy
/// for long is done on several at once.
class Workers {
public:
    /// The threads start when they are first needed.
    explicit Workers(int count);
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    /// How many parts `run` can do at once: the threads and the caller.
    int parts() const { return count_ + 1; }
    /// Calls `part` with each number from 0 up to `count`, no more than `parts`, each on its own thread, the
    /// caller's among them, and returns when all have returned.
    void run(int count, const std::function<void(int)>& part);

private:
    struct Threads;

    int count_;
    std::unique_ptr<Threads> threads_;
};

} // namespace tolvan
