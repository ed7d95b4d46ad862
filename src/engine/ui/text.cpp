/*
 * Keeps a source string and two layouts made on demand, one for the rectangle it is drawn in and
 * one for measuring at unlimited height. A new string or style drops both. Typing sets the whole
 * string first and then only raises the count of visible characters, so one layout serves until
 * the end.
 */
#include "engine/ui/text.h"

#include "engine/base/strings.h"

#include <limits>

namespace tolvan {

Text::Text(std::string text, TextStyle style) : source_(std::move(text)) {
    setStyle(style);
}

std::string Text::text() const {
    return std::string(utf8::prefix(source_, shown_));
}

void Text::setText(std::string text) {
    // This rises even when the string is unchanged, since that call must also stop a running
    // type() and reveal everything.
    ++edition_;
    shown_ = TextLayout::everything;
    if (text == source_)
        return;
    source_ = std::move(text);
    drawn_ = measured_ = std::nullopt;
}

Task Text::type(std::string more, float secondsPerCharacter) {
    // Only the visible part is kept, so the untyped rest of an overtaken typing is dropped.
    const std::string before = text();
    setText(before + more);
    const unsigned edition = edition_;
    const std::size_t total = utf8::length(source_);
    for (std::size_t count = utf8::length(before) + 1; count <= total && edition == edition_; ++count) {
        shown_ = count;
        co_await seconds(secondsPerCharacter);
    }
}

void Text::setStyle(const TextStyle& style) {
    style_ = style;
    color = style.color;
    drawn_ = measured_ = std::nullopt;
}

Vec2 Text::preferredSize(float width) const {
    return shaped(measured_, {width, std::numeric_limits<float>::infinity()}).size();
}

void Text::draw(Painter& painter, Rect rect) {
    if (!source_.empty())
        shaped(drawn_, rect.size()).draw(painter, rect, color, shown_);
}

void Text::arrange() {
    if (fitsHeight)
        object().sizeDelta.y = preferredSize(object().size().x).y + 1;
}

const TextLayout& Text::shaped(std::optional<Shaped>& cache, Vec2 box) const {
    if (!cache || cache->box != box)
        cache.emplace(Shaped{box, TextLayout(source_, style_, box)});
    return cache->layout;
}

} // namespace tolvan
