#pragma once

#include "engine/engine.h"
#include "engine/gfx/draw_list.h"

namespace tolvan {

/// A visible object, as a child sees it. Its rectangle is in window pixels from the top left.
struct Seen {
    std::string path;
    Rect rect;
    std::optional<std::string> text;
    std::string sprite;
    /// A tap at its centre would reach it.
    bool pressable = false;
};

/// Runs the engine without a window, at fixed steps and as fast as it can, and works it by pointer.
/// Requests are awaited between frames, so a seed and a script always give the same run.
class Driver {
public:
    explicit Driver(EngineOptions options);

    virtual ~Driver() = default;

    /// The real seconds for which a request is awaited.
    float requestPatience = 2;

    Engine& engine() { return engine_; }

    void step(int frames = 1);
    void wait(float seconds);

    // Each steps one frame, and `tap` two.
    void down(Vec2 pixel);
    void move(Vec2 pixel);
    void up(Vec2 pixel);
    void tap(Vec2 pixel);
    void type(std::string text);
    void key(Key key);

    /// From the back to the front.
    std::vector<Seen> look() const;
    /// Failures caught since this driver was made.
    int faults() const { return failureCount() - earlierFailures_; }
    /// Writes what is on screen as a PNG. As in the window, only what changed since the last shot is drawn.
    void shot(const std::string& file);

protected:
    /// One frame, once its requests have been awaited.
    virtual void frame() { engine_.step(); }

private:
    void send(WindowEvent event);

    int earlierFailures_ = failureCount();
    Engine engine_;
    /// The last shot.
    DrawList shown_;
    Bitmap picture_;
};

} // namespace tolvan
