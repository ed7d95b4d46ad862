#pragma once

#include <memory>

struct SDL_Window;

namespace tolvan {

class DrawList;

/// Draws a window's frames with the graphics card.
class GpuRenderer {
public:
    /// Nothing when the window is better served by the rasteriser.
    static std::unique_ptr<GpuRenderer> create(SDL_Window& window);

    virtual ~GpuRenderer() = default;

    virtual void present(const DrawList& list) = 0;
    /// For when the card has lost its copies of the textures.
    virtual void forgetTextures() = 0;
};

} // namespace tolvan
