#pragma once

#include "engine/base/ref.h"

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace tolvan {

struct RunningTask;

/// A timed sequence, written as a coroutine. It does nothing until `Component::start` runs it or
/// another task awaits it; awaited, it runs as part of that task and stops with it.
///
/// Take arguments by value (a `Ref` for an object or a component), and never make a capturing lambda a
/// coroutine. A member coroutine ends by itself when its object is gone, whoever is running it.
class [[nodiscard]] Task {
public:
    struct promise_type {
        promise_type() = default;
        // A member coroutine gets its object first. GCC 12 hands that over as a type that no trait or
        // constrained overload recognises, so the object is told apart by its address instead.
        template <class Self, class... Others>
        explicit promise_type(Self&& self, Others&&...) : promise_type(subjectOf(std::addressof(self))) {}

        explicit promise_type(const Lifetime* self) : subject(self), hasSubject(self != nullptr) {}

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        static const Lifetime* subjectOf(const Lifetime* self) { return self; }
        static const Lifetime* subjectOf(const volatile void*) { return nullptr; }

        RunningTask* running = nullptr;
        Ref<const Lifetime> subject;
        bool hasSubject = false;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (handle_)
            handle_.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Handle awaiting);
    void await_resume() const {}

private:
    friend struct RunningTask;
    explicit Task(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// What a task waits for. A wait for time always lasts until a later frame.
class [[nodiscard]] Wait {
public:
    enum class Clock { Scaled, Real };

    Wait(Clock clock, float seconds) : clock_(clock), seconds_(seconds) {}
    explicit Wait(std::function<bool()> condition) : condition_(std::move(condition)) {}

    bool await_ready() const { return condition_ && condition_(); }
    void await_suspend(Task::Handle awaiting) const;
    void await_resume() const {}

private:
    friend struct RunningTask;

    Clock clock_ = Clock::Real;
    float seconds_ = 0;
    std::function<bool()> condition_;
};

/// Game time: stands still while the time scale is 0.
Wait seconds(float duration);
Wait realSeconds(float duration);
Wait nextFrame();
/// Goes on at once if the condition already holds. Capture only pointers and references in it.
Wait until(std::function<bool()> condition);

/// A started task. Awaiting the handle waits for the task's end without owning it.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<RunningTask> task) : task_(std::move(task)) {}

    bool running() const;
    /// A task that stops itself runs on to its next wait.
    void stop() const;

    Wait operator co_await() const;

private:
    std::weak_ptr<RunningTask> task_;
};

} // namespace tolvan
