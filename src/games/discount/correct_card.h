#pragma once

#include "engine/ui/widgets.h"

namespace tolvan::discount {

/// The receipt that is printed in place of a card that has been taken. Receipts are reused.
class CorrectCard : public Component {
public:
    Ref<Image> m_Filler, badge;
    Ref<Object> m_AnswerBoard;
    Ref<Text> m_Answer;

    /// Activates the receipt at a place, unspoiled, and prints the answer on it.
    void appear(Vec2 place, std::string m_AnswerValue);
    /// The round's time ran out after all.
    void spoil();
};

/// Built active and fully printed.
CorrectCard& buildCorrectCard(Object& parent);

} // namespace tolvan::discount
