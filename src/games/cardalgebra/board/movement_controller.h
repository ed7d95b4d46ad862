#pragma once

#include "frame/play/play_clock.h"
#include "games/cardalgebra/board/card_drop.h"
#include "games/cardalgebra/board/operation_manager.h"

namespace tolvan::cardalgebra {

class BoardEffects;
class ZididuSound;

/// Turns presses, holds and releases into moves, and keeps the question's clock and tap count.
class MovementController : public Component {
public:
    static inline Ref<MovementController> Instance;

    struct Parts {
        /// The question's clock is play time.
        PlayClock& clock;
        /// Shows where a carried deck card would land.
        Object& m_Hinter;
        Board& board;
        BoardEffects& effects;
        const HintPositions& hints;
        OperationManager& operations;
        ZididuSound& sound;
    };

    explicit MovementController(Parts parts);

    float m_SectionTime = 0;
    /// Presses on cards in this question.
    int m_tapCount = 0;

    /// Sets the question's phase, and lets go of everything that was pressed or awaited.
    void setPhase(Phase phase);

protected:
    void onCreate() override;
    void update() override;

private:
    bool balancing() const;
    void _OnReset();
    void MouseControl();
    void press();
    void CardIdentiFication(ZididuCard& card);
    void MoveObject(ZididuCard& card);
    void _SetingHinterPos(const ZididuCard& card);
    Vec2 spaceOn(Side side) const { return side == Side::Left ? m_lhsspacePos : m_rhsspacePos; }
    void release();
    void tap(ZididuCard& card);
    void _OnCLickChangeBottomCardPropertys(ZididuCard& card);
    /// Whether the drop was taken.
    bool _OnClickEndRunSetup(ZididuCard& card);
    void _SnapBackToOrignalPosition(ZididuCard& card);
    Task _EnableInput();

    /// Whether the pointer is down on a press that was taken.
    bool pressed_ = false;
    /// No press is taken while it runs.
    TaskHandle inputDelay_;
    /// How long the press has been held.
    float m_Detector = 0;
    Ref<ZididuCard> m_SelectedCard;
    /// The card that the selected one lies on.
    Ref<ZididuCard> m_ToggleGameobj;
    /// The deck card that was used last: while balancing, the only one that moves.
    Ref<ZididuCard> m_IntractedBottomCard;
    /// A free point of each side, taken at the press.
    Vec2 m_lhsspacePos;
    Vec2 m_rhsspacePos;
    Ref<PlayClock> clock_;
    Object& m_Hinter;
    Board& board_;
    BoardEffects& effects_;
    const HintPositions& hints_;
    OperationManager& operations_;
    ZididuSound& sound_;
    CardDrop drop_;
    /// Takes no press under the pause, nor while `inputDelay_` runs.
    Ref<InputGate> gate_;
};

} // namespace tolvan::cardalgebra
