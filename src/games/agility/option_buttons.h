#pragma once

#include "engine/tween/tween.h"
#include "games/agility/content.h"

namespace tolvan::agility {

/// The answers of the question on screen. Each question gets buttons of its own.
class OptionButtons : public Component {
public:
    /// The position of the option that was tapped.
    Event<int> onTap;

    /// Up to three stand in one row, and more in two.
    void show(const std::vector<QuestionModel::Options>& options);

    void markRight(int index);
    void markWrong(int index);
    /// Leaves only the right answer, named as such, for some seconds. The tapped one lingers a moment.
    void reveal(int right, int tapped, float duration);

    /// Leaves the foot of the screen to a hint's buttons, after some seconds.
    void makeWay(float delay) { fadeTo(0, delay); }
    /// Not at once, so that a double tap on the hint's last button gives no answer.
    void comeBack() { fadeTo(1, 0.2f); }

private:
    Object& button(int index) const { return buttons_.at(index); }
    void fadeTo(float alpha, float delay);

    Tween fade_;
    std::vector<Ref<Object>> buttons_;
};

/// Dresses an object as an answer, with the text in its child "Text".
void dressOption(Object& button, const std::string& answer);
/// Colours an answer and pins a tick or a cross to it.
void markOption(Object& button, bool right);

} // namespace tolvan::agility
