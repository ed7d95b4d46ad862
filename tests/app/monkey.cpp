/*
 * Makes random input from one seeded generator. play() repeats act(), which looks at the screen
 * once, picks one kind of input and then waits a little or not at all; goHome() ends a visit. Both
 * ends of a drag come from the same look, so the second may be on something that has since moved.
 */
#include "app/monkey.h"

#include "engine/base/strings.h"

#include <algorithm>
#include <cstdlib>

namespace tolvan {
namespace {

/// Pressed only rarely, or the monkey would never get far into anything.
bool leadsAway(const Seen& seen) {
    // Only the end of the path counts: "panel/menu" leads away, "panel/menu/icon" does not.
    return std::ranges::any_of(std::array{"/home", "/menu", "/restart", "/logout", "/pause"},
                               [&](const char* name) { return seen.path.ends_with(name); });
}

} // namespace

int soakLevel() {
    const char* value = std::getenv("TOLVAN_SOAK");
    // A value that is no number counts as 0, like an unset variable.
    return value ? parseInt(value).value_or(0) : 0;
}

void Monkey::act() {
    const std::vector<Seen> screen = player_.look();
    const int choice = random_.integer(0, 100);
    // The limits add up: a draw of 70 is past 60 but below 88, so it drags.
    if (choice < 45) {
        tapWidget(screen);
    } else if (choice < 60) {
        player_.tap(somewhere(screen));
    } else if (choice < 88) {
        const Vec2 from = somewhere(screen);
        const Vec2 to = somewhere(screen);
        const float hold = random_.chance(0.6f) ? 0.2f : 0;
        player_.drag(from, to, random_.real(0, 0.4f), hold);
    } else if (choice < 94) {
        if (player_.canPress("pause"))
            player_.tap(player_.find("pause")->rect.centre());
    } else if (choice < 97) {
        // The last text starts with the byte FF, which valid UTF-8 never holds.
        const std::array texts{"7", "a@b.co", "9876543210", "\\frac{<b>", "\xFF✓"};
        player_.type(random_.pick(texts));
    } else {
        player_.wait(random_.real(1, 8));
    }
    player_.wait(random_.chance(0.4f) ? 0 : random_.real(0, 0.6f));
}

void Monkey::play(float seconds) {
    const double end = gameTime().realNow() + seconds;
    // The world is taken once, so the loop ends with the scene it began in, even when another has
    // followed.
    for (const Ref<Object> world = scene().world(); world && gameTime().realNow() < end;)
        act();
}

void Monkey::goHome() {
    // The first press may only close a keyboard, or lead from a tutorial back to its game.
    for (int presses = 0; presses < 3 && scene().name() != "Main"; ++presses) {
        player_.key(Key::Escape);
        player_.wait(0.1f);
    }
    player_.waitUntil([] { return scene().name() == "Main"; }, "the way back to Main", 45);
    player_.waitUntil([this] { return std::ranges::any_of(player_.look(), &Seen::pressable); },
                      "anything to press");
}

void Monkey::tapWidget(const std::vector<Seen>& screen) {
    // Drawn once for the whole list: in about one tap in fifty, all the buttons that lead away
    // join the choice together.
    const bool mayLeave = random_.chance(0.02f);
    std::vector<Vec2> places;
    for (const Seen& seen : screen)
        if (seen.pressable && (mayLeave || !leadsAway(seen)))
            places.push_back(seen.rect.centre());
    if (!places.empty())
        player_.tap(random_.pick(places));
}

Vec2 Monkey::somewhere(const std::vector<Seen>& screen) {
    // With nothing on screen there is no object to pick from, so the wide area serves instead. The
    // parameter hides the function screen(), hence the qualified name.
    const Rect area = screen.empty() || random_.chance(0.2f)
                          ? Rect{{-20, -20}, tolvan::screen().size + Vec2{20, 20}}
                          : random_.pick(screen).rect;
    return area.at({random_.real(0, 1), random_.real(0, 1)});
}

} // namespace tolvan
