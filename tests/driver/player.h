#pragma once

#include "driver/driver.h"

namespace tolvan {

/// A driver that finds things by name, for writing play-throughs. A name is an object's own name or the
/// end of its path ("hint/next"). Whatever waits gives up after `patience` simulated seconds by throwing
/// an error that lists what is on screen.
class Player : public Driver {
public:
    using Driver::Driver;
    static constexpr float patience = 30;

    /// The frontmost visible object of that name.
    std::optional<Seen> find(std::string_view name) const;
    std::vector<Seen> findAll(std::string_view name) const;
    /// The frontmost object showing exactly that text.
    std::optional<Seen> findText(std::string_view text) const;
    bool sees(std::string_view name) const { return find(name).has_value(); }
    /// Whether any visible text contains these words.
    bool reads(std::string_view words) const;
    /// The text of a visible object; empty when there is none.
    std::string textOf(std::string_view name) const;
    bool canPress(std::string_view name) const { return pressable(name).has_value(); }

    void waitUntil(const std::function<bool()>& condition, std::string_view what, float seconds = patience);
    Seen waitFor(std::string_view name);
    Seen waitForText(std::string_view text);
    void waitForScene(std::string_view name);

    /// Waits until the widget can be pressed and has stopped moving, and taps it.
    void press(std::string_view name);
    /// Presses, holds still for `hold` seconds, moves in a straight line and lets go.
    void drag(Vec2 from, Vec2 to, float seconds = 0.3f, float hold = 0);

    /// Writes <name>.png into the folder named by TOLVAN_PICTURES, if that is set.
    void picture(std::string_view name);

private:
    std::optional<Seen> pressable(std::string_view name) const;
    std::string describe() const;
};

} // namespace tolvan
