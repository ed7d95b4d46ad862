#pragma once

#include "engine/base/color.h"

/// The app's look. The drawings under content/art use the same palette.
namespace tolvan::theme {

// Text and surfaces.
inline constexpr Color ink = Color::hex(0x2B2350);
inline constexpr Color softInk = Color::hex(0x5E5683);
inline constexpr Color white = Color::hex(0xFFFFFF);
inline constexpr Color paper = Color::hex(0xFFF8E7);
inline constexpr Color parchment = Color::hex(0xF6E4BC);
inline constexpr Color sand = Color::hex(0xE3C68F);
inline constexpr Color wood = Color::hex(0x8A5632);
inline constexpr Color night = Color::hex(0x241D4A);
inline constexpr Color scrim = night.withAlpha(0.66f);
inline constexpr Color clear = white.withAlpha(0);

// Strong colours, all dark enough to carry white text.
inline constexpr Color green = Color::hex(0x1E8449);
inline constexpr Color blue = Color::hex(0x2270C9);
inline constexpr Color purple = Color::hex(0x7250C7);
inline constexpr Color red = Color::hex(0xCF3B45);
inline constexpr Color orange = Color::hex(0xC2560F);
inline constexpr Color teal = Color::hex(0x0E7F87);

// Bright colours, all light enough to carry ink.
inline constexpr Color gold = Color::hex(0xFFC83D);
inline constexpr Color leaf = Color::hex(0x7CD16B);
inline constexpr Color sky = Color::hex(0x8FD3FA);
inline constexpr Color coral = Color::hex(0xFF8E7A);
inline constexpr Color lilac = Color::hex(0xC9B6F7);
inline constexpr Color mint = Color::hex(0x8FE6CF);

inline constexpr Color right = green;
inline constexpr Color wrong = red;

// What a press of a button or a field sounds like.
inline constexpr const char* pressSound = "ui/tap";

// Type sizes, in canvas units.
inline constexpr float bodySize = 44;
inline constexpr float smallSize = 40;
inline constexpr float buttonSize = 56;
inline constexpr float headingSize = 64;
inline constexpr float titleSize = 88;

// Spacing, in canvas units.
inline constexpr float gap = 24;
inline constexpr float margin = 40;
inline constexpr float radius = 36;
/// The least width and height of anything pressable.
inline constexpr float touchSize = 120;

} // namespace tolvan::theme
