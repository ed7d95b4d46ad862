#pragma once

#include "engine/base/event.h"
#include "engine/scene/task.h"

#include <cstdint>
#include <optional>

namespace tolvan {

class Object;
class Visual;

/// A piece of behaviour on an object. Derive from it and override the callbacks you need; a failure
/// inside one ends only that call. `object()` is not available in the constructor.
class Component : public Lifetime {
public:
    virtual ~Component();

    Object& object() const { return *object_; }

    bool enabled() const { return enabled_; }
    /// A disabled component gets no per-frame callbacks and is not drawn; its tasks go on.
    void setEnabled(bool enabled);
    /// Enabled, created, and on an object that is active in the hierarchy.
    bool live() const { return activation_.has_value(); }

    /// Runs a task up to its first wait. It dies when this object is deactivated or destroyed, and does
    /// not run at all on an inactive one.
    TaskHandle start(Task task);
    void stopAllTasks();

    /// Calls back after that many scaled seconds, even if the object is inactive by then.
    TaskHandle callAfter(float delay, std::function<void()> callback);
    void cancelCalls();

    virtual Visual* asVisual() { return nullptr; }

protected:
    /// Once, when the object is first active in the hierarchy.
    virtual void onCreate() {}
    virtual void onActivate() {}
    /// Once, before the first update.
    virtual void onStart() {}
    // The per-frame callbacks that a component does not override note as much, so that the scene stops
    // calling them.

    /// Before each physics step.
    virtual void fixedUpdate() { idle_ |= bit(Pass::FixedUpdate); }
    virtual void update() { idle_ |= bit(Pass::Update); }
    /// After tasks and tweens; for clips and other things that move by themselves.
    virtual void animate() { idle_ |= bit(Pass::Animate); }
    virtual void lateUpdate() { idle_ |= bit(Pass::LateUpdate); }
    /// Last in the frame and youngest component first, so that contents are measured before containers.
    virtual void arrange() { idle_ |= bit(Pass::Arrange); }
    virtual void onDeactivate() {}
    virtual void onDestroy() {}
    virtual void onAppPause(bool /*paused*/) {}
    virtual void onAppQuit() {}

    /// Listens until this component is next deactivated. Call it in `onActivate`.
    template <class... Arguments>
    void listen(Event<Arguments...>& event, typename Event<Arguments...>::Callback callback) {
        if (activation_)
            event.add(*activation_, std::move(callback));
    }

    template <class Self, class... Arguments>
    void listen(Event<Arguments...>& event, void (Self::*method)(Arguments...)) {
        listen(event,
               [this, method](Arguments... arguments) { (static_cast<Self*>(this)->*method)(arguments...); });
    }

private:
    friend class Object;
    friend class Scene;

    /// The scene's walks over its components in a frame.
    enum class Pass : std::uint8_t { Start, FixedUpdate, Update, Animate, LateUpdate, Arrange, count };

    static constexpr std::uint8_t bit(Pass pass) {
        return static_cast<std::uint8_t>(1u << static_cast<int>(pass));
    }
    bool idle(Pass pass) const { return (idle_ & bit(pass)) != 0; }
    /// Counts every change of which components exist, are live or have started, in any scene.
    static void changed() { ++changes_; }

    void create();
    /// Activates or deactivates the component if its object or its own flag now asks for that.
    void followHierarchy();

    Object* object_ = nullptr;
    std::optional<Lifetime> activation_;
    std::vector<TaskHandle> tasks_;
    std::vector<TaskHandle> calls_;
    long serial_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    /// The passes whose callback this component leaves as it is.
    std::uint8_t idle_ = 0;
    static inline std::uint64_t changes_ = 0;
};

/// Makes `self` the single instance unless a living one already is. Call it in `onCreate`.
template <class T>
void claim(Ref<T>& instance, T& self) {
    if (!instance)
        instance = self;
}

} // namespace tolvan
