/*
 * Finds objects by name or text in fresh results of `look`, and acts on them once they are ready.
 * Everything that waits goes through `waitUntil`, which steps the engine between checks and fails
 * with a list of the screen when time runs out. Nothing is remembered between calls, so a returned
 * `Seen` describes the moment of the look and goes stale as frames pass.
 */
#include "driver/player.h"

#include "engine/base/format.h"

#include <algorithm>
#include <cstdlib>

namespace tolvan {
namespace {

// The match must begin at a path segment: "next" fits "hint/next" but not "hint/context". Equal
// sizes are tested first, because the index before the name would otherwise fall below zero.
bool named(const Seen& seen, std::string_view name) {
    const std::string_view path = seen.path;
    return path.ends_with(name) && (path.size() == name.size() || path[path.size() - name.size() - 1] == '/');
}

template <class Matches>
std::optional<Seen> frontmost(const std::vector<Seen>& screen, Matches matches) {
    // `look` lists from back to front, so the search runs from the end.
    const auto found = std::find_if(screen.rbegin(), screen.rend(), matches);
    return found == screen.rend() ? std::nullopt : std::optional(*found);
}

} // namespace

std::optional<Seen> Player::find(std::string_view name) const {
    return frontmost(look(), [name](const Seen& seen) { return named(seen, name); });
}

std::vector<Seen> Player::findAll(std::string_view name) const {
    std::vector<Seen> found = look();
    std::erase_if(found, [name](const Seen& seen) { return !named(seen, name); });
    return found;
}

std::optional<Seen> Player::findText(std::string_view text) const {
    // An object without text never matches, not even an empty `text`, because an empty optional
    // differs from every value.
    return frontmost(look(), [text](const Seen& seen) { return seen.text == text; });
}

bool Player::reads(std::string_view words) const {
    const auto holds = [words](const Seen& seen) {
        return seen.text && seen.text->find(words) != words.npos;
    };
    return frontmost(look(), holds).has_value();
}

std::string Player::textOf(std::string_view name) const {
    return find(name).value_or(Seen{}).text.value_or("");
}

std::optional<Seen> Player::pressable(std::string_view name) const {
    return frontmost(look(), [name](const Seen& seen) { return seen.pressable && named(seen, name); });
}

void Player::waitUntil(const std::function<bool()>& condition, std::string_view what, float seconds) {
    // Looking costs more than a frame does, so long waits look less often.
    for (int frames = 0; !condition();) {
        // Reached only after the condition has failed, so one that holds at once costs no frame.
        // The default 30 seconds allow 1800 frames.
        if (frames >= seconds * 60) {
            picture("gave-up");
            fail(format("waited in vain for {} in {}; on screen:\n{}", what, scene().name(), describe()));
        }
        const int stride = frames < 12 ? 1 : 3;
        step(stride);
        frames += stride;
    }
}

Seen Player::waitFor(std::string_view name) {
    waitUntil([&] { return sees(name); }, name);
    // No frame runs between the last check and this second look, so the object is still there.
    return *find(name);
}

Seen Player::waitForText(std::string_view text) {
    waitUntil([&] { return findText(text).has_value(); }, text);
    return *findText(text);
}

void Player::waitForScene(std::string_view name) {
    waitUntil([&] { return scene().name() == name; }, format("the scene {}", name));
}

void Player::press(std::string_view name) {
    std::optional<Seen> widget;
    // Needs two successive looks that both find the widget pressable, so at least one frame passes
    // before a tap. Between them the centre must move by less than an eighth of the height: under
    // 10 pixels for a widget 80 high.
    const auto steady = [&] {
        const std::optional<Seen> before = std::exchange(widget, pressable(name));
        return widget && before && widget->rect.width() > 8 &&
               (widget->rect.centre() - before->rect.centre()).length() < widget->rect.height() / 8;
    };
    waitUntil(steady, format("a pressable {}", name));
    tap(widget->rect.centre());
}

void Player::drag(Vec2 from, Vec2 to, float seconds, float hold) {
    down(from);
    wait(hold);
    // 0.3 seconds make 18 moves. At least one is made even for a time of 0, so the pointer reaches
    // `to` before it is released.
    const int frames = std::max(truncate(seconds * 60), 1);
    for (int frame = 1; frame <= frames; ++frame)
        move(mix(from, to, static_cast<float>(frame) / frames));
    up(to);
}

void Player::picture(std::string_view name) {
    if (const char* folder = std::getenv("TOLVAN_PICTURES"))
        shot(format("{}/{}.png", folder, name));
}

std::string Player::describe() const {
    std::string lines;
    for (const Seen& seen : look())
        if (seen.pressable || !seen.text.value_or("").empty())
            lines += format("  {} {}\n", seen.path, seen.pressable ? "[pressable]" : *seen.text);
    return lines;
}

} // namespace tolvan
