/*
 * Builds themed controls by adding components and child objects to an object that the caller
 * supplies. The larger pieces are put together from the smaller ones: a button is a sliced image,
 * an optional icon and a label. Backgrounds go on the object itself and contents mostly on
 * children, which are drawn later and so lie on top. Pieces with a default size apply it only
 * where the caller has set none.
 */
#include "engine/ui/widgets.h"

#include "engine/base/format.h"
#include "engine/ui/mask.h"

#include <algorithm>

namespace tolvan::ui {
namespace {

/// The buttons' drawings have a lip along the bottom, so the middle of their face is this much higher.
constexpr float faceLift = 6;

// A stretched object may also have a zero sizeDelta, but its anchors differ, so it counts as sized
// and keeps following its parent.
bool unsized(const Object& object) {
    return object.sizeDelta == Vec2{} && object.anchorMin == object.anchorMax;
}

Image& sliced(Object& object, Sprite sprite, Insets border, Color tint) {
    Image& image = object.add<Image>(std::move(sprite), tint);
    image.border = border;
    return image;
}

} // namespace

Color readableOn(Color background) {
    // Squaring roughly turns screen values into linear light, which the weights below expect. Gold
    // comes to about 0.66 and gets ink; green comes to about 0.20 and gets white.
    const Color light = background * background;
    return 0.2126f * light.r + 0.7152f * light.g + 0.0722f * light.b > 0.28f ? theme::ink : theme::white;
}

Text& label(Object& object, std::string text, TextStyle style) {
    return object.add<Text>(std::move(text), style);
}

Image& image(Object& object, Sprite sprite, Color tint) {
    // The size has to be read before the sprite is moved into the component below.
    if (unsized(object) && sprite)
        object.sized(sprite.size());
    Image& image = object.add<Image>(std::move(sprite), tint);
    image.fit = Image::Fit::Contain;
    return image;
}

Image& icon(Object& object, std::string_view name, Color tint) {
    return image(object, format("icons/{}", name), tint);
}

Image& box(Object& object, Color color, float radius) {
    return object.add<Image>(color, radius);
}

Image& panel(Object& object) {
    return sliced(object, "ui/panel", Insets::all(100), {});
}

Image& card(Object& object, Color color) {
    return sliced(object, "ui/card", Insets::all(48), color);
}

Text& ribbon(Object& object, std::string text, Color color) {
    if (unsized(object))
        object.sized(800, 180);
    // Only the left and right ends are given a border, so the ribbon's tails keep their shape at
    // any width.
    sliced(object, "ui/ribbon", {.left = 160, .right = 160}, color);
    return label(object.addChild("label").stretched({120, 120, 22, 54}), std::move(text),
                 colored(heading, readableOn(color)));
}

Image& bar(Object& object, Color color, Color track) {
    constexpr float pill = 1000;
    box(object, track, pill);
    // The fill is inset by 6 units on each side, which leaves a rim of the track visible around
    // it.
    return box(object.addChild("fill").stretched(Insets::all(6)), color, pill);
}

Button& button(Object& object, std::string text, Color color, std::string_view iconName) {
    sliced(object, "ui/button", Insets::all(64), color);
    const Color ink = readableOn(color);
    // The bottom margin is 24 against 12 at the top. That difference of twice faceLift raises the
    // middle of the text by 6 units, onto the middle of the face.
    Insets margins{28, 28, 12, 12 + 2 * faceLift};
    if (!iconName.empty()) {
        icon(object.addChild("icon").anchored(anchor::left).at(72, faceLift).sized(68, 68), iconName, ink);
        // The text starts further in to leave the icon its room.
        margins.left = 112;
        margins.right = 40;
    }
    label(object.addChild("label").stretched(margins), std::move(text),
          {.size = theme::buttonSize, .color = ink, .bold = true});
    return object.add<Button>();
}

Button& iconButton(Object& object, std::string_view iconName, Color color) {
    if (unsized(object))
        object.sized(130, 130);
    image(object, "ui/button_round", color);
    // The glyph is sized from sizeDelta, so the default above must be set first; 130 units give a
    // glyph of 67.6.
    icon(object.addChild("icon").at(0, faceLift).sized(object.sizeDelta * 0.52f), iconName,
         readableOn(color));
    return object.add<Button>();
}

CanvasGroup& sheet(Object& object, int layer, Color backdrop) {
    object.stretched().onLayer(layer).add<Blocker>();
    // A transparent backdrop needs no image, as the Blocker is there either way.
    if (backdrop.a > 0)
        box(object, backdrop, 0);
    return object.add<CanvasGroup>();
}

Layout& row(Object& object, float spacing) {
    return object.add<Layout>(Layout::oneRow, Vec2{spacing, 0});
}

Layout& column(Object& object, float spacing) {
    return object.add<Layout>(1, Vec2{0, spacing});
}

ScrollView& scrollList(Object& object, float spacing) {
    Object& content = object.addChild("content").spanning(1, 0).pivoted(anchor::top);
    Layout& layout = column(content, spacing);
    // With pivot and alignment both at the top, added rows extend the content downwards while the
    // first row stays in place.
    layout.alignment = anchor::top;
    layout.fitsHeight = true;
    object.add<Mask>();
    return object.add<ScrollView>(content);
}

} // namespace tolvan::ui
