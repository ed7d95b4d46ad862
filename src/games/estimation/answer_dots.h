#pragma once

#include "engine/ui/image.h"
#include "games/estimation/grading.h"

namespace tolvan::estimation {

/// The way to the win: a column of rings, which right answers fill from the bottom up. A bullseye
/// leaves a target and a nice answer a tick.
class AnswerDots : public Component {
public:
    void AnswerCountObjectGenration(int Value);
    void earn(Grade grade);

    void tint(Color earned, Color others);
    /// Gives each earned dot the colour of its grade.
    void tintByGrade();

private:
    /// The lowest first.
    std::vector<Ref<Image>> m_AnswersCount;
    std::vector<Grade> m_AnswerStatus;
};

} // namespace tolvan::estimation
