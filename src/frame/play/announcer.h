#pragma once

#include "engine/ui/text.h"

namespace tolvan {

struct BonusLine {
    /// Everything before the number, such as "SPEEDY ANSWER BONUS + ".
    std::string_view words;
    int points;
};

/// One line for each bonus that is worth any points.
std::string bonusText(std::initializer_list<BonusLine> lines);

/// A line or two of golden text over the game, for speedy answers, streaks and closing bonuses.
class Announcer : public Component {
public:
    /// Fades a text in and leaves it there. An empty text shows nothing.
    void show(std::string text, float fadeIn = 0.2f);
    /// Fades a text in, and out again `hold` seconds after the start.
    void flash(std::string text, float fadeIn = 0.2f, float hold = 1, float fadeOut = 0.2f);
    void hide(float fadeOut = 0);
    /// What it says now; empty once it has faded out.
    std::string text() const { return label().text(); }

private:
    Text& label() const { return object().get<Text>(); }
    void fadeAway(float delay, float duration);
};

Announcer& addAnnouncer(Object& object);

} // namespace tolvan
