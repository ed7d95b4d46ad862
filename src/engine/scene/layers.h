#pragma once

/// What is drawn over what, from the back to the front. The engine needs only these; an app puts its own
/// layers in between, and there is room between any two.
namespace tolvan::layer {

/// Objects outside a canvas.
inline constexpr int world = 0;
/// Objects under a canvas that name no layer.
inline constexpr int canvas = 100;
/// Open lists and the on-screen keyboard.
inline constexpr int popUp = 900;

} // namespace tolvan::layer
