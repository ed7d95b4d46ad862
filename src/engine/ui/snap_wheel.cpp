/*
 * Scrolls a column of texts and settles on one of them. place_ is the current position in rows,
 * with fractions, and page_ the row aimed for. A drag moves both, while taps, flings and the wheel
 * move only page_; lateUpdate() then eases place_ towards it and lays out the rows.
 */
#include "engine/ui/snap_wheel.h"

#include "engine/ui/mask.h"
#include "engine/ui/widgets.h"

#include <algorithm>
#include <cmath>

namespace tolvan {

void SnapWheel::setItems(const std::vector<std::string>& texts) {
    for (Object& row : std::exchange(rows_, {}))
        row.destroy();
    for (const std::string& text : texts) {
        Object& row = object().addChild(text).spanning(0.5f, rowHeight, 12);
        ui::label(row, text, {.size = theme::buttonSize, .bold = true, .wrap = false});
        rows_.push_back(row);
    }
    // Comes after the rows are built, as the old page is cut to the new count: page 9 becomes 4
    // when 5 rows are left.
    jumpTo(page_);
}

std::string SnapWheel::currentText() const {
    return rows_.empty() ? "" : rows_[page_]->get<Text>().text();
}

void SnapWheel::jumpTo(int page) {
    dragging_ = false;
    aimAt(page);
    place_ = page_;
}

void SnapWheel::aimAt(float place) {
    // Without rows the upper bound is -1, and the outer maximum makes the page 0.
    page_ = std::max(0, std::min(truncate(std::round(place)), static_cast<int>(rows_.size()) - 1));
}

void SnapWheel::onPress(Vec2 pixel) {
    speed_ = 0;
    const Vec2 point = scene().camera().project(object().worldMatrix()).unproject(pixel);
    // Rows run downwards while y grows upwards: a press one row height below the centre means
    // place_ + 1.
    pressedPlace_ = place_ - (point.y - object().rect().centre().y) / rowHeight;
}

void SnapWheel::onRelease(bool tapped) {
    if (tapped)
        aimAt(pressedPlace_);
}

void SnapWheel::onDrag(Vec2 moved) {
    const float rows = moved.y / rowHeight;
    if (!std::isfinite(rows))
        return;
    dragging_ = true;
    speed_ = mix(speed_, rows, 0.5f);
    // Lets the wheel go half a row past either end, from -0.5 to 4.5 for 5 rows.
    place_ = std::clamp(place_ + rows, -0.5f, rows_.size() - 0.5f);
    aimAt(place_);
}

void SnapWheel::onDragEnd() {
    constexpr float flingFrames = 12;
    dragging_ = false;
    // At 0.3 rows a frame the aim lies 3.6 rows ahead, so from place 2 it is row 6.
    aimAt(place_ + speed_ * flingFrames);
}

bool SnapWheel::onWheel(float notches) {
    aimAt(page_ - notches);
    return true;
}

void SnapWheel::lateUpdate() {
    if (!dragging_)
        place_ = mix<float>(place_, page_, 0.18f);
    // For a wheel 5 rows high the reach is 3. A row 2 away then has a farness of 0.67, which gives
    // it about 0.77 of its size and 0.47 opacity.
    const float reach = object().size().y / rowHeight / 2 + 0.5f;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        Object& row = rows_[i];
        const float above = place_ - i;
        const float farness = std::abs(above) / reach;
        row.setActive(farness < 1);
        row.at(0, above * rowHeight).scaled(1 - 0.35f * farness);
        row.get<Text>().color.a = clamp01(1 - 0.8f * farness);
    }
}

SnapWheel& ui::wheel(Object& object, const std::vector<std::string>& texts) {
    box(object, theme::white);
    box(object.addChild("band").spanning(0.5f, SnapWheel::rowHeight, 8), theme::gold, 24);
    object.add<Mask>();
    SnapWheel& wheel = object.add<SnapWheel>();
    wheel.setItems(texts);
    return wheel;
}

} // namespace tolvan
