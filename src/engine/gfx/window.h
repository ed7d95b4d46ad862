#pragma once

#include "engine/gfx/window_event.h"

#include <memory>
#include <string_view>
#include <vector>

namespace tolvan {

class DrawList;

/// The app's resizable window. It draws with the graphics card where there is one and with the
/// rasteriser otherwise; SDL_RENDER_DRIVER (`software`, `opengl`, ...) overrules that choice.
class Window {
public:
    /// Shrinks to fit the desktop. Throws std::runtime_error when there is no display.
    Window(std::string_view title, Vec2 size);
    ~Window();

    /// In pixels, which on a dense display are more than the size asked for.
    Vec2 size() const;
    /// Swaps the sides unless the window lies that way already.
    void turn(bool landscape);

    /// What has happened since the last call.
    std::vector<WindowEvent> poll();
    /// Shows a frame. `shown` is the one given last time: only where they differ is anything drawn, and
    /// nothing at all when they are the same, unless the window has to be drawn afresh. Only a graphics
    /// card waits for the display, so the caller keeps the pace.
    void present(const DrawList& list, const DrawList& shown);

    /// Whether typing gives `Text` events. It also raises the on-screen keyboard where there is one.
    void setTextInput(bool on);
    bool hasScreenKeyboard() const;
    /// A short buzz, on a device that can.
    void vibrate();

private:
    struct Native;
    std::unique_ptr<Native> native_;
};

} // namespace tolvan
