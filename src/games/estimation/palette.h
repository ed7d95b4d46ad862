#pragma once

#include "engine/ui/theme.h"

/// The banner is white with a line in the normal colour, and the other way round while the child aims.
namespace tolvan::estimation::palette {

inline constexpr Color normal = Color::hex(0x28489C);
inline constexpr Color white = theme::paper;
inline constexpr Color bullseye = theme::green.shaded(0.92f);
inline constexpr Color nice = theme::orange.shaded(0.92f);
inline constexpr Color wrong = theme::wrong;
/// The answer dots not yet earned, on the banner of a bullseye. A dark brown would be lost there.
inline constexpr Color brown = Color::hex(0xF6D9A8);

} // namespace tolvan::estimation::palette
