/*
 * Builds the labels beside the column and keeps each one level with the chunk it follows. A label
 * without a chunk stays where it is.
 */
#include "games/proportion/text_positions.h"

#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"

namespace tolvan::proportion {
namespace {

/// From the column's axis to a label's centre.
constexpr float besideColumn = 388;

/// A card with a point towards the column.
TextPositions& addLabel(Object& label, float side, Color color, TextStyle style) {
    label.at(side * besideColumn, 0).scaled(0);
    ui::card(label.addChild("card").stretched(), color);
    // Sits on the side that faces the column, 8 units inside the edge: for a label 276 wide on the
    // right, its centre is at -130.
    ui::box(label.addChild("point").at(-side * (label.size().x / 2 - 8), 4).sized(40, 40).turned(45), color,
            6);
    return label.add<TextPositions>(ui::label(label.addChild("text").stretched({16, 16, 8, 16}), "", style));
}

} // namespace

void TextPositions::setText(std::string text) {
    m_TextOfType->setText(std::move(text));
}

void TextPositions::lateUpdate() {
    if (!chunk_)
        return;
    // Perspective makes height on screen depend on depth, so the point is taken at z = -1, not on
    // the axis. Pixels count down from the top, the canvas up from its centre: pixel 600 of 2000,
    // at 2 pixels to the unit, gives (1000 - 600) / 2 = 200.
    const float pixel = scene().camera().toPixel({0, chunk_->worldPosition().y, -1}).y;
    object().position.y = (screen().size.y / 2 - pixel) / screen().pixelsPerCanvasUnit();
}

TextPositions& addTypeLabel(Object& stage) {
    return addLabel(stage.addChild("type label").sized(276, 100), 1, theme::paper, ui::maths(46, true));
}

TextPositions& addHintLabel(Object& stage) {
    return addLabel(stage.addChild("hint label").sized(276, 176), -1, theme::mint, ui::maths(52, true));
}

} // namespace tolvan::proportion
