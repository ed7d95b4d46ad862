/*
 * Draws a number line from code-built objects and keeps a handle on each picture and label for
 * recolouring. layOut clears the old line, sets the last index that pitch() divides by, then adds
 * the cord, dots and labels. The same list of graphics serves tint, so whatever is drawn must be
 * pushed there to change colour with the rest. fadeLabelsIn needs the label group that layOut
 * makes, so it comes after.
 */
#include "games/estimation/number_line_view.h"

#include "engine/base/format.h"
#include "engine/tween/tween.h"
#include "engine/ui/widgets.h"
#include "games/estimation/grading.h"
#include "games/estimation/palette.h"

#include <algorithm>

namespace tolvan::estimation {
namespace {

// A hidden mark would also get 6, so layOut skips those before asking.
float diameterOf(Mark mark) {
    return mark == Mark::Large ? 25 : mark == Mark::Middle ? 13 : 6;
}

} // namespace

void NumberLineView::layOut(const number_line& line) {
    clear();
    m_LastIndex = line.lastIndex();
    labels_ = object().addChild("labels").add<CanvasGroup>();
    graphics_.push_back(
        ui::box(object().addChild("cord").at(0, length / 2).sized(4, length), palette::normal, 0));

    // As large as they can be without running into each other.
    const float beadScale = std::clamp(pitch() / 10, 1.f, 2.f);
    // The label height is the gap between large marks, capped at 140 later. With a length of 1000,
    // a last index of 100 and big at 10, the pitch is 10 and the room 100; big at 20 gives 200,
    // cut to 140.
    const float labelRoom = line.MG.big > 0 ? pitch() * line.MG.big : length;
    std::size_t labelled = 0;
    for (int index = 0; index <= m_LastIndex; ++index) {
        const Mark mark = markOf(index, line.MG);
        if (mark == Mark::Hidden)
            continue;
        const float size = diameterOf(mark);
        Object& point = object().addChild(format("point {}", index)).at(0, index * pitch());
        graphics_.push_back(ui::image(point.sized(size, size).scaled(beadScale), "ui/dot", palette::normal));
        // Labels go to the large marks in order from the bottom. Large marks beyond the last label
        // stay bare, and surplus labels are not shown.
        if (mark == Mark::Large && labelled < line.display.size())
            SetTextProperty(point.position.y, labelRoom, line.display[labelled++].display);
    }
}

void NumberLineView::SetTextProperty(float height, float room, std::string text) {
    Object& label = labels_->object().addChild("label").pivoted(anchor::right).at(-50, height);
    TextStyle style = ui::aligned(ui::colored(ui::maths(56, true), palette::normal), Align::Right);
    style.wrap = false;
    graphics_.push_back(ui::label(label.sized(210, std::min(room, 140.f)), std::move(text), style));
}

void NumberLineView::fadeLabelsIn(float delay) {
    labels_->alpha = 0;
    tween::fade(labels_, 1, 0.2f, {.delay = delay});
}

void NumberLineView::clear() {
    graphics_.clear();
    object().destroyChildren();
}

void NumberLineView::tint(Color color) {
    for (Graphic& graphic : graphics_)
        tween::color(graphic, color, 0.2f);
}

} // namespace tolvan::estimation
