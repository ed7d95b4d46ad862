#pragma once

#include "games/cardalgebra/board/zididu_card.h"

namespace tolvan::cardalgebra {

/// Where a deck card goes: into a row of a term or, without a row, onto that side as a new single.
struct Landing {
    TermPlace term;
    std::optional<Row> row{};
};

/// The card of a side that a carried card lies on, or null.
ZididuCard* touchedCard(const ZididuCard& carried);

/// What letting go of a deck card here would do; nothing when it would snap back.
std::optional<Landing> landingOf(const ZididuCard& carried);

} // namespace tolvan::cardalgebra
