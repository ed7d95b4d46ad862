/*
 * Shows short texts over the play by tweening the opacity of one label and the scale of its
 * object. `show` and `hide` first stop the tweens under way, so the latest call wins, and
 * `addAnnouncer` sets up the plate and the label that the component needs.
 */
#include "frame/play/announcer.h"

#include "engine/base/format.h"
#include "engine/gfx/painter.h"
#include "engine/tween/tween.h"
#include "engine/ui/widgets.h"
#include "services/layers.h"

namespace tolvan {

std::string bonusText(std::initializer_list<BonusLine> lines) {
    std::string text;
    // Points of 0, 20 and 5 give two lines, with the break before the second only.
    for (const BonusLine& line : lines)
        if (line.points > 0)
            text += format("{}{}{}", text.empty() ? "" : "\n", line.words, line.points);
    return text;
}

void Announcer::show(std::string text, float fadeIn) {
    // Also drops a fade-out still pending, whose end would otherwise blank the new text.
    tween::killAll(object());
    label().setText(std::move(text));
    tween::fade(label(), 1, fadeIn);
    tween::scale(object().scaled(0.8f), 1, 0.3f, {.ease = Ease::OutBack});
}

void Announcer::flash(std::string text, float fadeIn, float hold, float fadeOut) {
    show(std::move(text), fadeIn);
    // With the defaults the text is full at 0.2 seconds, starts to fade at 1 and is gone at 1.2.
    fadeAway(hold, fadeOut);
}

void Announcer::hide(float fadeOut) {
    tween::killAll(object());
    fadeAway(0, fadeOut);
}

void Announcer::fadeAway(float delay, float duration) {
    tween::fade(label(), 0, duration, {.delay = delay, .then = [this] { label().setText(""); }});
}

Announcer& addAnnouncer(Object& object) {
    // A dark plate that hugs the text and fades with it.
    const auto plate = [&object](Painter& painter, Rect rect, Color) {
        // Looked up at each painting, as the label is added only after the plate.
        const Text& text = object.get<Text>();
        if (text.color.a > 0 && !text.text().empty())
            painter.box(Rect::around(rect.centre(), text.preferredSize(rect.width()) + Vec2{56, 16}),
                        theme::night.withAlpha(0.88f * text.color.a), theme::radius);
    };
    object.sized(980, 170).onLayer(layer::effects).add<Drawing>(plate);
    ui::label(object, "", {.size = 52, .color = theme::gold.withAlpha(0), .bold = true});
    return object.add<Announcer>();
}

} // namespace tolvan
