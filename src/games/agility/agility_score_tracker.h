#pragma once

#include "engine/ui/text.h"

namespace tolvan::agility {

/// On the score's text: counts up to the score, rests on the last step, and settles on the exact number.
class AgilityScoreTracker : public Component {
protected:
    void fixedUpdate() override;

private:
    static constexpr int fullStep = 30;

    /// Runs down during the rest.
    int adder = fullStep;
    long long currentScore = 0;
};

} // namespace tolvan::agility
