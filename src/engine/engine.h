#pragma once

#include "engine/physics/physics.h"
#include "engine/platform.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"
#include "engine/tween/tweener.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/visual.h"

namespace tolvan {

class DrawList;

struct EngineOptions {
    PlatformOptions platform{};
    std::vector<SceneEntry> scenes{};
    /// The window's pixels in portrait.
    Vec2 size{540, 960};
    std::uint64_t seed = 1;
    std::function<Date()> calendar = systemDate;
};

/// Everything that runs, apart from the window. There is one at a time; while it lives, `scene()`,
/// `input()`, `gameTime()` and the other accessors are valid.
class Engine {
public:
    explicit Engine(EngineOptions options);

    /// Queues input for the next frame, or tells the components that the app was paused or resumed.
    void handle(const WindowEvent& event);
    /// One frame of a sixtieth of a second.
    void step();
    void draw(DrawList& list);
    /// Tells the components that the app is closing and lets uploads finish.
    void quit();

    Platform& platform() { return platform_; }

private:
    void stepPhysics();

    // Scene objects go first at exit, while everything that their callbacks use is still there.
    Platform platform_;
    Time time_;
    Chance chance_;
    Screen screen_;
    Input input_;
    Scheduler scheduler_;
    Tweener tweener_;
    PointerRouter pointer_;
    Physics physics_;
    Scene scene_;
    double physicsDue_ = 0;
    /// What the last frame drew, kept for its room.
    std::vector<PlacedVisual> placed_;
};

} // namespace tolvan
