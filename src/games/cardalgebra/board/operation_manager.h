#pragma once

#include "games/cardalgebra/algebra/content.h"
#include "games/cardalgebra/algebra/puzzle.h"
#include "games/cardalgebra/board/card_drop.h"

namespace tolvan {
class Button;
class Text;
} // namespace tolvan

namespace tolvan::cardalgebra {

class Board;
class BoardEffects;
class HintPositions;
class ZididuSound;

enum class Phase {
    /// Before the first question, and while one is being laid out.
    Dealing,
    Playing,
    /// A back-step is laying the earlier board out. The question's clock runs on.
    Rebuilding,
    /// The box stands alone.
    Over,
};

/// Makes each move in the puzzle and then shows it on the board; also serves Back and Reset.
class OperationManager : public Component {
public:
    static inline Ref<OperationManager> Instance;

    struct Parts {
        Board& board;
        BoardEffects& effects;
        HintPositions& hints;
        ZididuSound& sound;
        /// Shows where the other side's copy of an added card will lie.
        Object& m_Space;
        Text& m_StepsText;
        Button& m_Backbutton;
        Button& m_ResetButton;
    };

    explicit OperationManager(Parts parts);

    /// The box stands alone on that side, a moment after the move that freed it.
    Event<Side> onSolved;
    /// Back has taken the puzzle a step back, to this equation.
    Event<Equation> onSteppedBack;
    /// Reset was pressed: the question is to be dealt again.
    Event<> onReset;

    const Puzzle& puzzle() const { return puzzle_; }
    /// The question being played, from `begin` on.
    const FractionQuestions& question() const { return *question_; }
    void begin(const FractionQuestions& question);

    Phase phase() const { return phase_; }
    /// Through `MovementController::setPhase`, which also lets go of the pointer.
    void setPhase(Phase phase) { phase_ = phase; }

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
    bool playing() const { return phase_ == Phase::Playing; }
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

    Board& board_;
    BoardEffects& effects_;
    HintPositions& hints_;
    ZididuSound& sound_;
    Object& m_Space;
    Text& m_StepsText;
    Button& m_Backbutton;
    Button& m_ResetButton;

    const FractionQuestions* question_;
    Phase phase_ = Phase::Dealing;
    Puzzle puzzle_;
    TaskHandle check_;
};

} // namespace tolvan::cardalgebra
