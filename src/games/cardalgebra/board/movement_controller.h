#pragma once

#include "frame/play/play_clock.h"
#include "games/cardalgebra/board/zididu_card.h"

namespace tolvan::cardalgebra {

enum class Phase {
    /// Before the first question, and while one is being laid out.
    Dealing,
    Playing,
    /// A back-step is laying the earlier board out. The question's clock runs on.
    Rebuilding,
    /// The box stands alone.
    Over,
};

/// Turns presses, holds and releases into moves, and keeps the question's clock and tap count.
class MovementController : public Component {
public:
    static inline Ref<MovementController> Instance;

    /// The hinter shows where a carried deck card would land. The question's clock is play time.
    MovementController(Object& hinter, PlayClock& clock) : m_Hinter(hinter), clock_(clock) {}

    float m_SectionTime = 0;
    /// Presses on cards in this question.
    int m_tapCount = 0;

    Phase phase() const { return phase_; }
    /// Also lets go of everything that was pressed or awaited.
    void setPhase(Phase phase);

protected:
    void onCreate() override;
    void update() override;

private:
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

    Phase phase_ = Phase::Dealing;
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
    Object& m_Hinter;
    Ref<PlayClock> clock_;
    /// Takes no press under the pause, nor while `inputDelay_` runs.
    Ref<InputGate> gate_;
};

} // namespace tolvan::cardalgebra
