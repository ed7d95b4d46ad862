#pragma once

#include "frame/end/game_data.h"
#include "frame/play/play_clock.h"
#include "games/cardalgebra/algebra/verdict.h"
#include "games/cardalgebra/board/main_controller.h"

namespace tolvan::cardalgebra {

class Board;
class BoardEffects;
class HintPositions;
class JsonExtractor;
class MovementController;
class OperationManager;
class ZididuSound;

/// Once the box stands alone: judges the other side, has the box eat it, and records the question.
class QuestionEnd : public Component {
public:
    struct Parts {
        PlayClock& clock;
        /// Shines on the box.
        Object& laser;
        /// Goes while the box eats.
        Object& m_EqualTo;
        Board& board;
        BoardEffects& effects;
        HintPositions& hints;
        const JsonExtractor& json;
        MovementController& movement;
        OperationManager& operations;
        ZididuSound& sound;
    };

    explicit QuestionEnd(Parts parts);

    /// One record for each solved question.
    std::vector<EndGameSection> m_sections;

    /// The box has eaten: the question's result is to be shown.
    Event<Verdict> onCelebrated;

    void _OnGameOver(Side boxSide) { start(celebrate(boxSide)); }

protected:
    void onActivate() override;

private:
    Task celebrate(Side boxSide);
    /// Whether no term of the side is useless.
    bool _StatusOfRightNumberCards(Side side);
    Task shineOnBox();
    Task feed(Side meal);
    void _CurruntSectionDataSetup(Verdict verdict);

    Ref<PlayClock> clock_;
    Object& laser_;
    Object& m_EqualTo;
    Board& board_;
    BoardEffects& effects_;
    HintPositions& hints_;
    const JsonExtractor& json_;
    MovementController& movement_;
    OperationManager& operations_;
    ZididuSound& sound_;
    Ref<MainController> m_BoxObject;
};

} // namespace tolvan::cardalgebra
