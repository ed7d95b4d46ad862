#pragma once

#include "engine/scene/object.h"

namespace tolvan {

/// Places its object's active children, at their own sizes, in a row or a column or a grid of rows.
/// Children that stretch with their parent are left alone.
class Layout : public Component {
public:
    static constexpr int oneRow = 1 << 30;

    /// `columns` is 1 for a column and `oneRow` for a row.
    Layout(int columns, Vec2 spacing) : columns(columns), spacing(spacing) {}

    int columns;
    Vec2 spacing;
    Insets padding;
    /// Where the whole stands in the rectangle, and a short row or a low child in its line.
    Vec2 alignment = anchor::centre;
    /// Makes the object as wide, or as high, as its contents.
    bool fitsWidth = false;
    bool fitsHeight = false;

    /// Happens by itself at the end of every frame; call it when the places are needed sooner.
    void arrange() override;
};

} // namespace tolvan
