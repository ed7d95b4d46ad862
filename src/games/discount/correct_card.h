#pragma once

#include "engine/ui/widgets.h"

namespace tolvan::discount {

/// The receipt that is printed in place of a card that has been taken. Receipts are reused.
class CorrectCard : public Component {
public:
    struct Parts {
        Image& m_Filler;
        Image& badge;
        Object& m_AnswerBoard;
        Text& m_Answer;
    };

    explicit CorrectCard(const Parts& parts);

    /// Activates the receipt at a place, unspoiled, and prints the answer on it.
    void appear(Vec2 place, std::string m_AnswerValue);
    /// Prints an answer, and nothing else.
    void TextSetup(std::string m_AnswerValue);
    /// The round's time ran out after all.
    void spoil();

private:
    Image& m_Filler;
    Image& badge_;
    Object& m_AnswerBoard;
    Text& m_Answer;
};

/// Built active and fully printed.
CorrectCard& buildCorrectCard(Object& parent);

} // namespace tolvan::discount
