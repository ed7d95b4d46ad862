#pragma once

#include "engine/base/math.h"
#include "games/cardalgebra/algebra/equation.h"

#include <string_view>

namespace tolvan::cardalgebra {

enum class Gesture {
    /// A hand taps the term's zero or one card.
    Tap,
    /// An arrow bobs over the term.
    Point,
    /// A hand slides the term's lower card onto its equal.
    Divide,
    /// A hand slides from the term to its opposite.
    Slide,
    /// A hand carries the first deck card to a point beside the term.
    Carry,
};

/// A marker. It goes when its term is operated on or, without a term, when its side gets a card.
struct Cue {
    /// Of the marker's object.
    const char* name;
    Gesture gesture;
    Side side;
    std::optional<int> term;
    /// Where a card is carried: from the term, or from the origin when there is none.
    Vec2 offset{};
};

struct HintStage {
    const char* text;
    std::vector<Cue> cues{};
};

/// Where the first terms of each side stand.
struct POSITIONS {
    std::vector<Vec2> m_Left;
    std::vector<Vec2> m_Right;
};

/// How one type of hint teaches its move.
struct HintScript {
    std::string_view m_Type;
    POSITIONS positions{};
    HintStage opening;
    /// Once a deck card has been laid.
    std::optional<HintStage> balancing{};
    /// Once the move has been made.
    std::optional<HintStage> closing{};
    /// The row into which a deck card goes, whatever the height of the drop.
    std::optional<Row> forcedRow{};
    /// Whether a carried deck card shows where it would land, as it does without a hint.
    bool showsHinter = false;
};

/// Null for an unknown type.
const HintScript* _GetHintObjectPositions(std::string_view type);

} // namespace tolvan::cardalgebra
