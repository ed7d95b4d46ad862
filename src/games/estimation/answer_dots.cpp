/*
 * Shows progress as a column of dots. AnswerCountObjectGenration builds them once the number is
 * known, earn() fills the next one, and the tints recolour them. The number of grades held doubles
 * as the index of the next open dot.
 */
#include "games/estimation/answer_dots.h"

#include "engine/tween/tween.h"
#include "engine/ui/widgets.h"
#include "games/estimation/palette.h"

#include <algorithm>

namespace tolvan::estimation {

void AnswerDots::AnswerCountObjectGenration(int Value) {
    constexpr float top = 80, pitch = 30, largestScale = 2.6f;
    if (Value <= 0)
        return;
    // The column is centred in this object, and shrinks to fit it.
    const float scale = std::min(largestScale, object().size().y / (pitch * Value));
    // In a height of 300, five dots get a scale of 2. They run from 80 down to -40, so their
    // middle is 20, and the shift of -40 brings it to 0.
    Object& column = object().addChild("column").scaled(scale).at(0, (pitch * (Value - 1) / 2 - top) * scale);
    // Counts down so that the lowest dot is stored first, which makes earn() fill upwards.
    for (int k = Value - 1; k >= 0; --k) {
        Object& dot = column.addChild(std::to_string(k)).at(0, top - pitch * k).sized(24, 24);
        m_AnswersCount.push_back(ui::image(dot, "estimation/dot_open", palette::normal));
    }
}

void AnswerDots::earn(Grade grade) {
    // Grades beyond the last dot are dropped.
    if (m_AnswerStatus.size() == m_AnswersCount.size())
        return;
    Image& dot = m_AnswersCount[m_AnswerStatus.size()];
    m_AnswerStatus.push_back(grade);
    dot.sprite = grade == Grade::Bullseye ? "estimation/dot_bullseye" : "estimation/dot_nice";
    tween::punchScale(dot.object(), 0.6f, 0.6f);
}

void AnswerDots::tint(Color earned, Color others) {
    for (std::size_t index = 0; index < m_AnswersCount.size(); ++index)
        tween::color(m_AnswersCount[index], index < m_AnswerStatus.size() ? earned : others, 0.2f);
}

void AnswerDots::tintByGrade() {
    tint(palette::nice, palette::normal);
    for (std::size_t index = 0; index < m_AnswerStatus.size(); ++index)
        if (m_AnswerStatus[index] == Grade::Bullseye)
            tween::color(m_AnswersCount[index], palette::bullseye, 0.2f);
}

} // namespace tolvan::estimation
