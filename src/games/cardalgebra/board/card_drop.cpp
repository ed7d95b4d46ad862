#include "games/cardalgebra/board/card_drop.h"

#include "games/cardalgebra/board/board.h"
#include "games/cardalgebra/board/geometry.h"
#include "games/cardalgebra/board/hint_positions.h"
#include "games/cardalgebra/board/operation_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tolvan::cardalgebra {
namespace {

/// How far from a term a deck card may be let go and still join it.
constexpr float reach = 3;

/// A graze at the edge is not enough, or a divisor could hardly be laid under a card.
bool touches(const Board& board, Vec2 card, Vec2 other) {
    const float limit = 0.72f * cardSize * board.scale();
    return std::abs(card.x - other.x) < limit && std::abs(card.y - other.y) < limit;
}

/// From a card to the place where it would join a row, if it lies on that place. The room under a term
/// without a lower row is as wide as the term. Places do not grow with large cards, so that room is left
/// for adding one.
std::optional<float> distanceOnPlace(const Board& board, Vec2 card, const MainController& main, Row row) {
    Vec2 place = main.nextCardPoint(row);
    if (main.term()[row].empty()) {
        const float halfRow = (main.footprint().width() - cardSize) / 2 * board.scale();
        place.x += std::max(-halfRow, std::min(card.x - place.x, halfRow));
    }
    if (!touches(board, card, place) || !Rect::around(place, {reach, reach}).contains(card))
        return std::nullopt;
    return (place - card).length();
}

/// The term of the point's side that is least far by some measure, if one is within reach.
const MainController* nearestBy(const Board& board, Vec2 point, const auto& distanceTo) {
    const MainController* nearest = nullptr;
    float least = reach;
    for (const MainController* main : board.side(sideAt(point))) {
        if (const float distance = distanceTo(*main); distance <= least) {
            least = distance;
            nearest = main;
        }
    }
    return nearest;
}

/// To the middle of a term or, from the place of a row's next card, to that place: a long row or a large
/// one ends beyond the reach of its middle.
float distanceToRow(const Board& board, Vec2 point, const MainController& main, Row row) {
    const float toMiddle = (main.object().position.xy() - point).length();
    return std::min(toMiddle, distanceOnPlace(board, point, main, row).value_or(toMiddle));
}

const MainController* _GetNearestMainCard(const Board& board, Vec2 point) {
    return nearestBy(board, point, [&board, point](const MainController& main) {
        const float below = distanceToRow(board, point, main, Row::Lower);
        return main.term().single() ? below : std::min(below, distanceToRow(board, point, main, Row::Upper));
    });
}

/// Among the terms that wait for a card in that row.
const MainController* _ReturnNearestMainObject(const Board& board, Vec2 point, const Balancing& balancing) {
    return nearestBy(board, point, [&](const MainController& main) {
        if (!balancing.awaits(main.place.value()))
            return std::numeric_limits<float>::infinity();
        return std::min((main.object().position.xy() - point).length(),
                        (main.nextCardPoint(balancing.row.value()) - point).length());
    });
}

Landing newSingle(const Board& board, Vec2 point) {
    return {{sideAt(point), static_cast<int>(board.side(sideAt(point)).size())}};
}

std::optional<Landing> _WhenLHSandRHSisnotBalanced(const Board& board, Vec2 point,
                                                   const Balancing& balancing) {
    if (!balancing.row)
        return balancing.awaits(newSingle(board, point).term) ? std::optional(newSingle(board, point))
                                                              : std::nullopt;
    if (const MainController* waiting = _ReturnNearestMainObject(board, point, balancing))
        return Landing{waiting->place.value(), balancing.row};
    return std::nullopt;
}

/// The term whose drop area, the room under a term without a lower row, holds the point.
const MainController* termAbove(const Board& board, Vec2 point) {
    for (const MainController* main : board.side(sideAt(point)))
        if (main->term().lower.empty() && distanceOnPlace(board, point, *main, Row::Lower))
            return main;
    return nullptr;
}

std::optional<Landing> _AdingBottomCardToFraction(const Board& board, Vec2 point,
                                                  const FractionQuestions& question,
                                                  std::optional<Row> forced) {
    const MainController* near = question.mode == "fraction" ? _GetNearestMainCard(board, point) : nullptr;
    if (near && !near->term().single()) {
        const Row byHeight = point.y >= near->object().position.y ? Row::Upper : Row::Lower;
        return Landing{near->place.value(), forced.value_or(byHeight)};
    }
    if (const MainController* above = near && !question.hinted() ? termAbove(board, point) : nullptr)
        return Landing{above->place.value(), Row::Lower};
    return forced ? std::nullopt : std::optional(newSingle(board, point));
}

/// The drop of a deck card on a card.
Landing _FractionOperation(const Board& board, Vec2 point, const ZididuCard& target,
                           const FractionQuestions& question) {
    if (question.mode == "addition")
        return newSingle(board, point);
    return {target.place().term, target.place().row};
}

} // namespace

ZididuCard* CardDrop::touchedCard(const ZididuCard& carried) const {
    const Vec2 point = carried.position();
    const auto distance = [point](const ZididuCard* card) { return (card->position() - point).length(); };
    ZididuCard* nearest = nullptr;
    for (const MainController* main : board_.terms())
        for (ZididuCard* card : main->cards())
            if (card != &carried && touches(board_, point, card->position()))
                nearest = nearest && distance(nearest) <= distance(card) ? nearest : card;
    return nearest;
}

std::optional<Landing> CardDrop::landingOf(const ZididuCard& carried) const {
    const Vec2 point = carried.position();
    const FractionQuestions& question = operations_.question();
    const std::optional<Row> forced = hints_.forcedRow();
    if (point.y < boardFloor)
        return std::nullopt;
    if (const auto& balancing = operations_.puzzle().balancing())
        return _WhenLHSandRHSisnotBalanced(board_, point, *balancing);
    if (hints_._IsHintHere())
        return point.x < 0 ? _AdingBottomCardToFraction(board_, point, question, forced) : std::nullopt;

    const ZididuCard* target = touchedCard(carried);
    return target ? _FractionOperation(board_, point, *target, question)
                  : _AdingBottomCardToFraction(board_, point, question, forced);
}

} // namespace tolvan::cardalgebra
