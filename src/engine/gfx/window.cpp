#include "engine/gfx/window.h"

#include "engine/base/format.h"
#include "engine/gfx/gpu_renderer.h"
#include "engine/gfx/rasteriser.h"
#include "engine/gfx/sdl_handle.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

namespace tolvan {
namespace {

using Kind = WindowEvent::Kind;

constexpr int shortestSide = 200;
/// The seconds that a band of a frame drawn without a graphics card should take at most, where there are
/// threads enough: well inside a frame at sixty a second.
constexpr double longestBand = 0.008;

[[noreturn]] void failToOpen() {
    throw std::runtime_error(format("cannot open a window (is there a display?): {}", SDL_GetError()));
}

/// Keeps SDL's video side running.
struct Video {
    Video() {
        // Left to itself, SDL falls back on a driver that shows nothing.
        if (SDL_GetPlatform() == std::string_view("Linux"))
            SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
        // SDL reports the first finger as the mouse, and only the mouse is listened to.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            failToOpen();
        if (SDL_GetCurrentVideoDriver() == std::string_view("x11"))
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    Video(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_WasInit(SDL_INIT_HAPTIC)); }
};

SDL_Point fittedToDesktop(Vec2 size, int display) {
    constexpr float titleBar = 40;
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(display, &desktop) == 0)
        size = size * std::min({1.f, desktop.w / size.x, (desktop.h - titleBar) / size.y});
    return {std::max(truncate(size.x + 0.5f), shortestSide), std::max(truncate(size.y + 0.5f), shortestSide)};
}

std::optional<Key> toKey(const SDL_KeyboardEvent& event) {
    // Only the editing keys repeat while they are held.
    const auto once = [&](Key key) { return event.repeat ? std::nullopt : std::optional(key); };
    switch (event.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return once(Key::Escape);
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return once(Key::Enter);
    case SDLK_TAB: return once(Key::Tab);
    case SDLK_PAGEDOWN: return once(Key::PageDown);
    case SDLK_a: return once(Key::A);
    case SDLK_f: return once(Key::F);
    case SDLK_l: return once(Key::L);
    case SDLK_t: return once(Key::T);
    case SDLK_r: return once(Key::R);
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    default: return std::nullopt;
    }
}

} // namespace

struct Window::Native {
    Vec2 sizeInPoints() const {
        SDL_Point size;
        SDL_GetWindowSize(window.get(), &size.x, &size.y);
        return {static_cast<float>(size.x), static_cast<float>(size.y)};
    }

    Vec2 sizeInPixels() const {
        SDL_Point size;
        SDL_GetWindowSizeInPixels(window.get(), &size.x, &size.y);
        return {static_cast<float>(size.x), static_cast<float>(size.y)};
    }

    WindowEvent pointer(Kind kind, int x, int y) const {
        return {kind,
                Vec2{static_cast<float>(x), static_cast<float>(y)} * (sizeInPixels().x / sizeInPoints().x)};
    }

    std::optional<WindowEvent> pause(bool now) {
        if (std::exchange(paused, now) == now)
            return std::nullopt;
        return WindowEvent{now ? Kind::Paused : Kind::Resumed};
    }

    std::optional<WindowEvent> button(const SDL_MouseButtonEvent& event) {
        const bool down = event.state == SDL_PRESSED;
        if (event.button != SDL_BUTTON_LEFT || std::exchange(pressed, down) == down)
            return std::nullopt;
        return pointer(down ? Kind::PointerDown : Kind::PointerUp, event.x, event.y);
    }

    std::optional<WindowEvent> translate(const SDL_Event& event) {
        switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return button(event.button);
        case SDL_MOUSEMOTION: return pointer(Kind::PointerMove, event.motion.x, event.motion.y);
        case SDL_MOUSEWHEEL: return WindowEvent{Kind::Wheel, {event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_TEXTINPUT: return WindowEvent{.kind = Kind::Text, .text = event.text.text};
        case SDL_APP_WILLENTERBACKGROUND: return pause(true);
        case SDL_APP_DIDENTERFOREGROUND: return pause(false);
        case SDL_QUIT: return WindowEvent{Kind::Quit};
        case SDL_KEYDOWN:
            if (const auto key = toKey(event.key))
                return WindowEvent{.kind = Kind::KeyDown, .key = *key};
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED: return pause(true);
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED: stale = true; return pause(false);
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_RESIZED:
            case SDL_WINDOWEVENT_SIZE_CHANGED: stale = true; break;
            }
            break;
        case SDL_RENDER_DEVICE_RESET:
            if (gpu)
                gpu->forgetTextures();
            stale = true;
            break;
        case SDL_RENDER_TARGETS_RESET: stale = true; break;
        }
        return std::nullopt;
    }

    Video video;
    SdlHandle<SDL_Window, SDL_DestroyWindow> window;
    std::unique_ptr<GpuRenderer> gpu;
    SdlHandle<SDL_Haptic, SDL_HapticClose> haptic;
    /// Where frames are drawn when the window's own pixels are of another format.
    Bitmap frame;
    /// The window's pixels when they were last drawn into.
    SDL_Surface* surface = nullptr;
    void* surfacePixels = nullptr;
    SDL_Point surfaceSize{};
    /// Whether what the window shows has to be drawn afresh.
    bool stale = true;
    /// The seconds that drawing the last frame took, on however many threads.
    double drawing = 0;
    /// The size before fitting it to the desktop, and what came of that.
    Vec2 wishedSize;
    Vec2 fittedSize;
    bool pressed = false;
    bool paused = false;
};

Window::Window(std::string_view title, Vec2 size) : native_(std::make_unique<Native>()) {
    const SDL_Point fitted = fittedToDesktop(size, 0);
    native_->window.reset(
        SDL_CreateWindow(std::string(title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, fitted.x,
                         fitted.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!native_->window)
        failToOpen();
    native_->wishedSize = size;
    native_->fittedSize = native_->sizeInPoints();
    native_->gpu = GpuRenderer::create(*native_->window);
    SDL_SetWindowMinimumSize(native_->window.get(), shortestSide, shortestSide);
    SDL_ShowWindow(native_->window.get());
    SDL_StopTextInput();
}

Window::~Window() = default;

Vec2 Window::size() const {
    return native_->sizeInPixels();
}

void Window::turn(bool landscape) {
    const Vec2 now = native_->sizeInPoints();
    if ((now.x > now.y) == landscape)
        return;
    // Unless the player has resized it, turning back gives the size that the window had before.
    const Vec2 wished = now == native_->fittedSize ? native_->wishedSize : now;
    const auto [shorter, longer] = std::minmax(wished.x, wished.y);
    native_->wishedSize = landscape ? Vec2{longer, shorter} : Vec2{shorter, longer};

    SDL_Window* window = native_->window.get();
    const int display = std::max(SDL_GetWindowDisplayIndex(window), 0);
    const SDL_Point fitted = fittedToDesktop(native_->wishedSize, display);
    SDL_RestoreWindow(window);
    SDL_SetWindowSize(window, fitted.x, fitted.y);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                          SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    native_->fittedSize = native_->sizeInPoints();
}

std::vector<WindowEvent> Window::poll() {
    std::vector<WindowEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);)
        if (auto translated = native_->translate(event))
            events.push_back(std::move(*translated));
    return events;
}

void Window::present(const DrawList& list, const DrawList& shown) {
    bool whole = std::exchange(native_->stale, false);
    if (native_->gpu) {
        if (whole || !list.drawsAs(shown))
            native_->gpu->present(list);
        return;
    }
    SDL_Surface* surface = SDL_GetWindowSurface(native_->window.get());
    if (!surface) {
        native_->stale = true;
        return;
    }
    // A window that changed size has new pixels, which hold nothing yet.
    const SDL_Point size{surface->w, surface->h};
    whole |= surface != std::exchange(native_->surface, surface) ||
             surface->pixels != std::exchange(native_->surfacePixels, surface->pixels) ||
             size.x != native_->surfaceSize.x || size.y != native_->surfaceSize.y;
    native_->surfaceSize = size;
    // Our pixels are 0xAARRGGBB, and opaque, which a window of either of these formats shows as they are.
    const Uint32 format = surface->format->format;
    const bool direct = (format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_ARGB8888) &&
                        surface->pitch % 4 == 0 && !SDL_MUSTLOCK(surface);
    Bitmap& frame = native_->frame;
    if (!direct && frame.size() != list.size()) {
        frame = Bitmap(truncate(list.size().x), truncate(list.size().y));
        whole = true;
    }
    const std::vector<Rect> changes = whole ? std::vector{Rect{{}, list.size()}} : list.changesSince(shown);
    const Rect window{{}, {static_cast<float>(size.x), static_cast<float>(size.y)}};
    std::vector<Rect> areas;
    for (const Rect& change : changes)
        if (const Rect area = change.intersection(window).intersection({{}, list.size()}); !area.empty())
            areas.push_back(area);
    // A frame mostly takes as long to draw as the one before it: one that took long is drawn in bands at
    // once. Each band costs the processor a little more than one thread drawing it all, so a frame that is
    // drawn quickly stays on one.
    const int bands = static_cast<int>(std::ceil(native_->drawing / longestBand));
    const BitmapView target =
        direct ? BitmapView{static_cast<Pixel*>(surface->pixels), size.x, size.y, surface->pitch / 4}
               : frame.view();
    native_->drawing = rasterise(list, target, areas, bands);
    std::vector<SDL_Rect> updated;
    for (const Rect& area : areas) {
        const SDL_Rect pixels{truncate(area.min.x), truncate(area.min.y), truncate(area.width()),
                              truncate(area.height())};
        if (!direct)
            SDL_ConvertPixels(pixels.w, pixels.h, SDL_PIXELFORMAT_XRGB8888, frame.row(pixels.y) + pixels.x,
                              frame.width() * 4, format,
                              static_cast<Uint8*>(surface->pixels) + pixels.y * surface->pitch +
                                  pixels.x * surface->format->BytesPerPixel,
                              surface->pitch);
        updated.push_back(pixels);
    }
    if (!updated.empty())
        SDL_UpdateWindowSurfaceRects(native_->window.get(), updated.data(), static_cast<int>(updated.size()));
}

void Window::setTextInput(bool on) {
    if (on != (SDL_IsTextInputActive() == SDL_TRUE))
        on ? SDL_StartTextInput() : SDL_StopTextInput();
}

bool Window::hasScreenKeyboard() const {
    return SDL_HasScreenKeyboardSupport();
}

void Window::vibrate() {
    if (!SDL_WasInit(SDL_INIT_HAPTIC) && SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0)
        native_->haptic.reset(SDL_HapticOpen(0));
    if (native_->haptic && SDL_HapticRumbleInit(native_->haptic.get()) == 0)
        SDL_HapticRumblePlay(native_->haptic.get(), 0.7f, 250);
}

} // namespace tolvan
