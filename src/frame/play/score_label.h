#pragma once

#include "engine/ui/text.h"

namespace tolvan {

/// How a number counts up. Its waits are real seconds.
struct CountPace {
    int step = 25;
    /// How much of a step is added before the number is shown; 0 for all of it.
    int lead = 0;
    /// Between steps; 0 for one a frame.
    float interval = 0;
    /// Before the exact number replaces the last step, which may have passed it.
    float settle = 0.1f;
    /// A count that has met the number exactly takes one step more.
    bool inclusive = false;
};

/// Counts a text up. A vast difference takes larger steps, so that it ends in reasonable time.
Task countUp(Ref<Text> text, int from, int to, CountPace pace);

/// The score in the corner of the screen.
class ScoreLabel : public Component {
public:
    struct Parts {
        Text& text;
    };

    explicit ScoreLabel(const Parts& parts) : text_(parts.text) {}

    /// Each game has its own.
    CountPace pace;

    /// Counts up from the last score given.
    void countTo(int score) { countFromTo(score_, score); }
    void countFromTo(int from, int score);
    /// Shows a score at once.
    void show(int score);
    Text& text() const { return text_; }

private:
    Ref<Text> text_;
    int score_ = 0;
};

} // namespace tolvan
