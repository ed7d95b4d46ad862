#pragma once

#include "engine/scene/object.h"
#include "engine/ui/theme.h"

/// How a right and a wrong answer look, on the card, the buttons and the icons alike.
namespace tolvan::purchasing {

inline constexpr Color m_RightColor = theme::leaf;
inline constexpr Color m_WrongColor = theme::coral;

constexpr Color colorOf(bool right) {
    return right ? m_RightColor : m_WrongColor;
}

/// Pops a tick or a cross into an object.
void stamp(Object& object, bool right);
/// Rocks an object, as one shakes one's head.
void rock(Object& object);

} // namespace tolvan::purchasing
