#pragma once

#include "games/cardalgebra/board/zididu_card.h"

namespace tolvan::cardalgebra {

class Board;
class HintPositions;
class OperationManager;

/// Where a deck card goes: into a row of a term or, without a row, onto that side as a new single.
struct Landing {
    TermPlace term;
    std::optional<Row> row{};
};

/// Judges where a carried card lies: on the board's cards, as the question, its hint and the puzzle allow.
class CardDrop {
public:
    CardDrop(const Board& board, const HintPositions& hints, const OperationManager& operations)
        : board_(board), hints_(hints), operations_(operations) {}

    /// The card of a side that a carried card lies on, or null.
    ZididuCard* touchedCard(const ZididuCard& carried) const;

    /// What letting go of a deck card here would do; nothing when it would snap back.
    std::optional<Landing> landingOf(const ZididuCard& carried) const;

private:
    const Board& board_;
    const HintPositions& hints_;
    const OperationManager& operations_;
};

} // namespace tolvan::cardalgebra
