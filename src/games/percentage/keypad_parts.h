#pragma once

#include "engine/ui/widgets.h"

/// The slots and keys that each question's keypad is made of.
namespace tolvan::percentage {

/// The place of one character of the answer.
class PercentageAnswer : public Component {
public:
    struct Parts {
        Text& m_answertext;
        /// Shown on the slot that the next key fills.
        Object& m_outline;
    };

    explicit PercentageAnswer(const Parts& parts);

    void write(std::string label);
    std::string text() const;
    void showOutline(bool shown);
    /// Shows the character in the colour of a right answer, smaller if `size` says so, and no outline.
    void showRight(Color color, std::optional<float> size);

private:
    Ref<Text> m_answertext;
    Ref<Object> m_outline;
};

/// The width and height of each slot of an answer with that many characters.
float slotSize(int length);

/// Adds a centred row of empty slots, drawn smaller if it would be wider than its parent.
std::vector<Ref<PercentageAnswer>> addSlots(Object& parent, int length);
/// Fills the parent with a grid of keys, each with its label in the child "00".
std::vector<Ref<Button>> addKeys(Object& parent, const std::vector<std::string>& labels);

} // namespace tolvan::percentage
