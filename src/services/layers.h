#pragma once

#include "engine/scene/layers.h"

/// The app's pages and overlays in their drawing order, from the back to the front, between the engine's
/// own layers.
namespace tolvan::layer {

inline constexpr int background = -200;
inline constexpr int weather = -100;
inline constexpr int hud = 200;
inline constexpr int effects = 250;
inline constexpr int speaker = 280;
inline constexpr int hint = 300;
inline constexpr int startPage = 400;
inline constexpr int endPage = 500;
inline constexpr int report = 550;
inline constexpr int dialogue = 600;
inline constexpr int cards = 650;
inline constexpr int note = 670;
inline constexpr int pauseButton = 690;
inline constexpr int pause = 700;
inline constexpr int loading = 750;
inline constexpr int overlay = 1000;

static_assert(canvas < hud && loading < popUp && popUp < overlay);

} // namespace tolvan::layer
