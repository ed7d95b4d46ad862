#pragma once

#include "engine/ui/text.h"
#include "games/agility/agility_globle_variables.h"

namespace tolvan::agility {

/// On the score's text: counts up to the score, rests on the last step, and settles on the exact number.
class AgilityScoreTracker : public Component {
public:
    explicit AgilityScoreTracker(const AgilityGlobleVariables& state) : state_(state) {}

protected:
    void fixedUpdate() override;

private:
    static constexpr int fullStep = 30;

    const AgilityGlobleVariables& state_;
    /// Runs down during the rest.
    int adder = fullStep;
    long long currentScore = 0;
};

} // namespace tolvan::agility
