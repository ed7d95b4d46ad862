#pragma once

#include "engine/ui/widgets.h"

/// The slots and keys that each question's keypad is made of.
namespace tolvan::percentage {

/// The place of one character of the answer.
class PercentageAnswer : public Component {
public:
    Ref<Text> m_answertext;
    /// Shown on the slot that the next key fills.
    Ref<Object> m_outline;

    void write(std::string label);
};

/// The width and height of each slot of an answer with that many characters.
float slotSize(int length);

/// Adds a centred row of empty slots, drawn smaller if it would be wider than its parent.
std::vector<Ref<PercentageAnswer>> addSlots(Object& parent, int length);
/// Fills the parent with a grid of keys, each with its label in the child "00".
std::vector<Ref<Button>> addKeys(Object& parent, const std::vector<std::string>& labels);

} // namespace tolvan::percentage
