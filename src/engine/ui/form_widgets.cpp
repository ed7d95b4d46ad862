/*
 * Assembles form fields from child objects and hands the parts to the widget that runs them.
 * `dressAsField` gives both kinds the same frame and says how much room is left for text. The
 * widget comes after its parts because its constructor takes them.
 */
#include "engine/ui/form_widgets.h"

#include "engine/ui/mask.h"
#include "engine/ui/widgets.h"

namespace tolvan::ui {
namespace {

constexpr float cornerRadius = 32;
constexpr float rimWidth = 5;
constexpr TextStyle valueStyle{.size = 50, .align = Align::Left, .wrap = false};
constexpr TextStyle placeholderStyle{
    .size = theme::bodySize, .color = Color::hex(0x76709A), .align = Align::Left, .wrap = false};

/// Draws a rimmed white box and returns the margins that are left for text.
Insets dressAsField(Object& object, std::string_view iconName) {
    // A stretched object may rightly have no size of its own, so the default is given just where
    // the anchors coincide.
    if (object.sizeDelta == Vec2{} && object.anchorMin == object.anchorMax)
        object.sized(840, 130);
    box(object, theme::sand, cornerRadius);
    // It reaches 2 units past the rim, and the face added next leaves a ring of it free, 2 + 5 = 7
    // units wide. It stays inactive until the field is to be marked.
    box(object.addChild("highlight").stretched(Insets::all(-2)).inactive(), theme::blue, cornerRadius + 2);
    box(object.addChild("face").stretched(Insets::all(rimWidth)), theme::white, cornerRadius - rimWidth);
    if (iconName.empty())
        return {40, 36, rimWidth, rimWidth};
    icon(object.addChild("icon").anchored(anchor::left).at(66, 0).sized(60, 60), iconName, theme::purple);
    return {120, 36, rimWidth, rimWidth};
}

} // namespace

InputField& inputField(Object& object, std::string placeholder, InputField::Content content,
                       std::string_view iconName) {
    const Insets margins = dressAsField(object, iconName);
    Object& view = object.addChild("view").stretched(margins);
    // Cuts off text that runs beyond the field.
    view.add<Mask>();

    TextStyle scrolling = valueStyle;
    // Long input keeps its letter size and runs on past the view.
    scrolling.shrink = false;
    InputField::Parts parts;
    parts.placeholder =
        label(view.addChild("placeholder").stretched({.left = 6}), std::move(placeholder), placeholderStyle);
    parts.text = label(view.addChild("text").stretched(), "", scrolling);
    // The pivot at the left makes the caret's position that of its left edge.
    parts.caret =
        box(view.addChild("caret").anchored(anchor::left).pivoted(anchor::left).sized(4, 64), theme::blue, 2);
    parts.caret->setEnabled(false);
    // Looked up by the name that `dressAsField` gave it, so the two must agree.
    parts.highlight = object.child("highlight");
    return object.add<InputField>(std::move(parts), content);
}

DropDown& dropDown(Object& object, std::string placeholder, std::vector<DropDown::Item> items,
                   std::string_view iconName) {
    Insets margins = dressAsField(object, iconName);
    // Keeps the text clear of the arrow.
    margins.right = 104;
    icon(object.addChild("arrow").anchored(anchor::right).at(-62, 0).sized(52, 52), "down", theme::purple);
    Text& empty =
        label(object.addChild("placeholder").stretched(margins), std::move(placeholder), placeholderStyle);
    DropDown& list =
        object.add<DropDown>(label(object.addChild("label").stretched(margins), "", valueStyle), empty);
    // This also clears the choice, which shows the placeholder even when there are no items.
    list.setItems(std::move(items));
    return list;
}

} // namespace tolvan::ui
