#pragma once

#include "engine/scene/layers.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"

/// The themed pieces that scenes are made of. Each dresses an object that the caller has named and
/// placed, and returns the component to connect:
///
///     Button& play = ui::button(page.addChild("play").at(0, -600).sized(520, 160), "Play", theme::green);
namespace tolvan::ui {

inline constexpr TextStyle body{.size = theme::bodySize};
inline constexpr TextStyle caption{.size = theme::smallSize, .color = theme::softInk};
inline constexpr TextStyle heading{.size = theme::headingSize, .bold = true};
inline constexpr TextStyle title{.size = theme::titleSize, .bold = true};

/// Typeset maths in ink.
constexpr TextStyle maths(float size, bool bold = false) {
    return {.size = size, .bold = bold, .markup = Markup::Maths};
}

/// Bold letters with a dark rim, readable on any picture.
constexpr TextStyle outlined(float size, Color color = theme::white) {
    return {.size = size, .color = color, .bold = true, .outline = size * 0.11f};
}

constexpr TextStyle aligned(TextStyle style, Align align) {
    style.align = align;
    return style;
}

constexpr TextStyle colored(TextStyle style, Color color) {
    style.color = color;
    return style;
}

/// White or ink, whichever is easier to read on a colour.
Color readableOn(Color background);

Text& label(Object& object, std::string text, TextStyle style = body);
/// Keeps the sprite's proportions. An object without a size gets the sprite's own.
Image& image(Object& object, Sprite sprite, Color tint = {});
/// One of the white glyphs under art/icons.
Image& icon(Object& object, std::string_view name, Color tint = theme::white);
Image& box(Object& object, Color color, float radius = theme::radius);
/// A large sheet of paper with a shadow. Keep its contents 56 units from the edge.
Image& panel(Object& object);
/// A small tile of any colour.
Image& card(Object& object, Color color = theme::white);
/// A banner with a title in its child "label".
Text& ribbon(Object& object, std::string text, Color color = theme::purple);
/// A rounded track with a child "fill", which is returned.
Image& bar(Object& object, Color color, Color track = theme::night.withAlpha(0.25f));

/// A button with its text in the child "label", and an icon before it if one is named.
Button& button(Object& object, std::string text, Color color, std::string_view iconName = "");
/// A round button, 130 units unless the object has a size.
Button& iconButton(Object& object, std::string_view iconName, Color color);

/// Fills its parent on a layer, dims what is behind it and takes every touch.
CanvasGroup& sheet(Object& object, int layer, Color backdrop = theme::scrim);

Layout& row(Object& object, float spacing = theme::gap);
Layout& column(Object& object, float spacing = theme::gap);
/// A masked vertical list. Add to its `content()`, a column that grows from the top.
ScrollView& scrollList(Object& object, float spacing = theme::gap);

} // namespace tolvan::ui
