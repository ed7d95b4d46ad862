/*
 * Draws a frame's batches through SDL's accelerated renderer, after checking that a real graphics
 * card is likely to be behind it. Each batch becomes one list of triangles, drawn under its own
 * clip with a copy of its texture on the card. Those copies last between frames, are brought up to
 * date by changed rows, and go once their texture is gone. After the card has lost them,
 * forgetTextures must run before the next present, which then uploads them afresh.
 */
#include "engine/gfx/gpu_renderer.h"

#include "engine/base/log.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/sdl_handle.h"
#include "engine/gfx/texture.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <unistd.h>

namespace tolvan {
namespace {

using Renderer = SdlHandle<SDL_Renderer, SDL_DestroyRenderer>;

// Colours are already multiplied by their opacity, so the source counts in full and only what lies
// under it is scaled by one minus alpha. SDL's ordinary blend mode would multiply by alpha again
// and darken soft edges.
SDL_BlendMode premultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Color toSdl(Pixel pixel) {
    return {Uint8(pixel >> 16), Uint8(pixel >> 8), Uint8(pixel), Uint8(pixel >> 24)};
}

/// Asked first because merely loading an emulated OpenGL costs more time and memory than the whole app.
bool mayHaveGraphicsCard() {
    // Only the device's existence is tested, not whether it can be opened, so a yes here still
    // needs the checks made in create.
    const auto exists = [](const char* device) { return access(device, F_OK) == 0; };
    return SDL_GetPlatform() != std::string_view("Linux") || exists("/dev/dri") || exists("/dev/nvidiactl") ||
           exists("/dev/dxg");
}

/// Whether the current OpenGL context runs on the processor.
bool isEmulated() {
    constexpr unsigned rendererName = 0x1F01;
    const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    // Without the function or a name, the answer is that nothing is emulated, and the renderer is
    // kept.
    const char* name = getString ? getString(rendererName) : nullptr;
    return name &&
           (SDL_strstr(name, "llvmpipe") || SDL_strstr(name, "softpipe") || SDL_strstr(name, "Software"));
}

class GeometryRenderer : public GpuRenderer {
public:
    explicit GeometryRenderer(Renderer renderer) : renderer_(std::move(renderer)) {}

    void present(const DrawList& list) override {
        // This works only because the keys are weak: the map does not keep a texture alive, so its
        // copy can be dropped in the first frame after its last owner has gone.
        std::erase_if(copies_, [](const auto& copy) { return copy.first.expired(); });
        const SDL_Color background = toSdl(list.background());
        SDL_SetRenderDrawColor(renderer_.get(), background.r, background.g, background.b, background.a);
        SDL_RenderClear(renderer_.get());
        for (const auto& batch : list.batches())
            draw(batch, list.quads(batch));
        SDL_RenderPresent(renderer_.get());
    }

    void forgetTextures() override { copies_.clear(); }

private:
    using Copy = SdlHandle<SDL_Texture, SDL_DestroyTexture>;

    void draw(const DrawList::Batch& batch, std::span<const Quad> quads) {
        SDL_Texture* texture = batch.texture ? copyOf(batch.texture) : nullptr;
        // With a null texture SDL would fill the quads with their plain colours, so a batch whose
        // picture has no copy is left out.
        if (batch.texture && !texture)
            return;
        vertices_.clear();
        // Corners 0 and 2 are shared by both triangles and are repeated, as no index list is
        // passed: 10 quads give 60 vertices.
        for (const Quad& quad : quads)
            for (const int corner : {0, 1, 2, 0, 2, 3}) {
                const Vertex& v = quad[corner];
                vertices_.push_back({{v.position.x, v.position.y}, toSdl(v.color), {v.uv.x, v.uv.y}});
            }
        const SDL_Rect clip{truncate(batch.clip.min.x), truncate(batch.clip.min.y),
                            truncate(batch.clip.width()), truncate(batch.clip.height())};
        SDL_RenderSetClipRect(renderer_.get(), &clip);
        SDL_RenderGeometry(renderer_.get(), texture, vertices_.data(), static_cast<int>(vertices_.size()),
                           nullptr, 0);
    }

    SDL_Texture* copyOf(const std::shared_ptr<Texture>& texture) {
        Interval rows = texture->takeChangedRows();
        // Ordering by owner keeps a key's place in the map when its texture expires; comparing the
        // pointers themselves could not do that.
        const auto [entry, isNew] = copies_.try_emplace(texture);
        Copy& copy = entry->second;
        if (isNew) {
            copy.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                         texture->width(), texture->height()));
            // The empty copy stays in the map, so a refused picture is neither tried again nor
            // logged in each frame, until forgetTextures clears it.
            if (!copy)
                log::warning("the graphics card refuses a picture: {}", SDL_GetError());
            SDL_SetTextureBlendMode(copy.get(), premultipliedBlend());
            SDL_SetTextureScaleMode(copy.get(), SDL_ScaleModeLinear);
            // A new copy holds nothing yet, so the whole height is uploaded whatever rows were
            // reported as changed.
            rows = {0, texture->height()};
        }
        if (copy && !rows.empty()) {
            const SDL_Rect area{0, rows.begin, texture->width(), rows.size()};
            SDL_UpdateTexture(copy.get(), &area, texture->bitmap().row(rows.begin), texture->width() * 4);
        }
        return copy.get();
    }

    // Members are destroyed in reverse order, so the copies go before the renderer they belong to.
    // Keep this one declared above them.
    Renderer renderer_;
    std::map<std::weak_ptr<Texture>, Copy, std::owner_less<>> copies_;
    std::vector<SDL_Vertex> vertices_;
};

} // namespace

std::unique_ptr<GpuRenderer> GpuRenderer::create(SDL_Window& window) {
    // A driver named by the hint overrides the guesses: "software" declines at once, and any other
    // name skips both the device check and the emulation check.
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (chosen ? chosen == std::string_view("software") : !mayHaveGraphicsCard())
        return nullptr;
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    Renderer renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // Setting the blend mode also serves as a test, since a driver that cannot do this blend
    // reports an error. The emulation check comes last because it needs the OpenGL context that
    // creating the renderer made.
    if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), premultipliedBlend()) != 0 ||
        (!chosen && isEmulated()))
        return nullptr;
    return std::make_unique<GeometryRenderer>(std::move(renderer));
}

} // namespace tolvan
