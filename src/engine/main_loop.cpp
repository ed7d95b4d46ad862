#include "engine/main_loop.h"

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/window.h"

#include <chrono>
#include <thread>
#include <utility>

namespace tolvan {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto frameLength = std::chrono::nanoseconds(1'000'000'000 / 60);
/// A slow display gets up to this many steps a picture. A longer stall is not caught up.
constexpr int mostSteps = 4;

/// Returns false once the app should close.
bool forwardEvents(Window& window, Engine& engine) {
    for (const WindowEvent& event : window.poll()) {
        if (event.kind == WindowEvent::Kind::Quit)
            return false;
        engine.handle(event);
    }
    return true;
}

} // namespace

void runMainLoop(Engine& engine, Window& window) {
    const Lifetime loop;
    screen().onVibrate.add(loop, [&window] { window.vibrate(); });
    input().hasScreenKeyboard = window.hasScreenKeyboard();

    // The frame being drawn, and the one on screen.
    DrawList list;
    DrawList onScreen;
    Orientation orientation = Orientation::Portrait;
    bool typing = false;
    bool shown = false;
    for (auto due = Clock::now(); forwardEvents(window, engine); std::this_thread::sleep_until(due)) {
        screen().size = window.size();
        const auto now = Clock::now();
        if (now - due > mostSteps * frameLength)
            due = now;
        for (; due <= now; due += frameLength)
            engine.step();

        if (std::exchange(orientation, screen().orientation()) != screen().orientation())
            window.turn(orientation == Orientation::Landscape);
        if (std::exchange(typing, input().wantsText) != input().wantsText)
            window.setTextInput(typing);
        engine.draw(list);
        window.present(list, onScreen);
        std::swap(list, onScreen);
        if (!std::exchange(shown, true))
            log::debug("the first picture is on screen");
    }
    engine.quit();
}

} // namespace tolvan
