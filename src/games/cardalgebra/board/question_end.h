#pragma once

#include "frame/end/game_data.h"
#include "frame/play/play_clock.h"
#include "games/cardalgebra/algebra/verdict.h"
#include "games/cardalgebra/board/main_controller.h"

namespace tolvan::cardalgebra {

/// Once the box stands alone: judges the other side, has the box eat it, and records the question.
class QuestionEnd : public Component {
public:
    static inline Ref<QuestionEnd> Instance;

    QuestionEnd(Object& laser, PlayClock& clock) : laser_(laser), clock_(clock) {}

    /// One record for each solved question.
    std::vector<EndGameSection> m_sections;

    void _OnGameOver(Side boxSide) { start(celebrate(boxSide)); }

protected:
    void onCreate() override { claim(Instance, *this); }

private:
    Task celebrate(Side boxSide);
    /// Whether no term of the side is useless.
    bool _StatusOfRightNumberCards(Side side);
    Task shineOnBox();
    Task feed(Side meal);
    void _CurruntSectionDataSetup(Verdict verdict);

    Object& laser_;
    Ref<PlayClock> clock_;
    Ref<MainController> m_BoxObject;
};

} // namespace tolvan::cardalgebra
