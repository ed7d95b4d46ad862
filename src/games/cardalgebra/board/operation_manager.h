#pragma once

#include "games/cardalgebra/algebra/content.h"
#include "games/cardalgebra/algebra/puzzle.h"
#include "games/cardalgebra/board/card_drop.h"

namespace tolvan {
class Button;
class Text;
} // namespace tolvan

namespace tolvan::cardalgebra {

/// Makes each move in the puzzle and then shows it on the board; also serves Back and Reset.
class OperationManager : public Component {
public:
    static inline Ref<OperationManager> Instance;

    /// Shows where the other side's copy of an added card will lie.
    Ref<Object> m_Space;
    Ref<Text> m_StepsText;
    Ref<Button> m_Backbutton;
    Ref<Button> m_ResetButton;

    const Puzzle& puzzle() const { return puzzle_; }
    void begin(const FractionQuestions& question);

    /// A zero card was pressed.
    void _OperationHandller(ZididuCard& zero);
    /// A card of a side was tapped; a one card goes if it can.
    void _OnClickmulipplicationOperation(ZididuCard& card);
    /// Cancels or divides two cards, if the rules allow either.
    bool _ComparingOperations(ZididuCard& dragged, ZididuCard& target);
    /// Lays a copy of a deck card, if the rules allow it. An addition that is not awaited goes to the free
    /// point.
    bool layDeckCard(const ZididuCard& card, Landing landing, Vec2 freePoint);
    /// Takes away the marks of a question that is about to be dealt again.
    void _OnResetQuestion();

protected:
    void onCreate() override;
    void lateUpdate() override;

private:
    void _DetechChildAndTurnOff(MainController& dragged, MainController& target);
    void remove(MainController& main);
    void _SetFractionSetupAfterOperation(MainController& main);
    void _WhereToAddCards();
    void _OnCardAddAnySide(Side side);
    void _CheckingIfBothSideBalanced();
    void _OperationHappenIncrimentSteps();
    Task _CheckForGameOver();

    bool canGoBack() const;
    void _GoingBackStep();
    void _OnResetButtonPressed();
    void showSteps();

    Puzzle puzzle_;
    TaskHandle check_;
};

} // namespace tolvan::cardalgebra
