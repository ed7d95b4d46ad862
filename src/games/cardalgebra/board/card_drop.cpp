#include "games/cardalgebra/board/card_drop.h"

#include "games/cardalgebra/board/board.h"
#include "games/cardalgebra/board/geometry.h"
#include "games/cardalgebra/board/hint_positions.h"
#include "games/cardalgebra/board/operation_manager.h"
#include "games/cardalgebra/board/question_handler.h"

#include <algorithm>
#include <cmath>

namespace tolvan::cardalgebra {
namespace {

/// How far from a term a deck card may be let go and still join it.
constexpr float reach = 3;

/// A graze at the edge is not enough, or a divisor could hardly be laid under a card.
bool touches(Vec2 card, Vec2 other) {
    const float limit = 0.72f * cardSize * Board::Instance->scale();
    return std::abs(card.x - other.x) < limit && std::abs(card.y - other.y) < limit;
}

/// The nearest term of the point's side within reach, among those that wait if any do.
const MainController* _GetNearestMainCard(Vec2 point, const std::optional<Balancing>& balancing) {
    const MainController* nearest = nullptr;
    float least = reach;
    for (const MainController* main : Board::Instance->side(sideAt(point))) {
        if (balancing && !balancing->awaits(main->place.value()))
            continue;
        float distance = (main->object().position.xy() - point).length();
        if (balancing)
            distance = std::min(distance, (main->nextCardPoint(balancing->row.value()) - point).length());
        if (distance <= least) {
            least = distance;
            nearest = main;
        }
    }
    return nearest;
}

Landing newSingle(Vec2 point) {
    return {{sideAt(point), static_cast<int>(Board::Instance->side(sideAt(point)).size())}};
}

std::optional<Landing> _WhenLHSandRHSisnotBalanced(Vec2 point, const Balancing& balancing) {
    if (!balancing.row)
        return balancing.awaits(newSingle(point).term) ? std::optional(newSingle(point)) : std::nullopt;
    if (const MainController* waiting = _GetNearestMainCard(point, balancing))
        return Landing{waiting->place.value(), balancing.row};
    return std::nullopt;
}

/// The term whose drop area, the room under a term without a lower row, holds the point.
const MainController* termAbove(Vec2 point) {
    for (const MainController* main : Board::Instance->side(sideAt(point)))
        if (main->term().lower.empty() && touches(point, main->nextCardPoint(Row::Lower)))
            return main;
    return nullptr;
}

std::optional<Landing> _AdingBottomCardToFraction(Vec2 point, const FractionQuestions& question) {
    const std::optional<Row> forced = HintPositions::Instance->forcedRow();
    const MainController* near =
        question.mode == "fraction" ? _GetNearestMainCard(point, std::nullopt) : nullptr;
    if (near && !near->term().single()) {
        const Row byHeight = point.y >= near->object().position.y ? Row::Upper : Row::Lower;
        return Landing{near->place.value(), forced.value_or(byHeight)};
    }
    if (const MainController* above = near && !question.hinted() ? termAbove(point) : nullptr)
        return Landing{above->place.value(), Row::Lower};
    return forced ? std::nullopt : std::optional(newSingle(point));
}

} // namespace

ZididuCard* touchedCard(const ZididuCard& carried) {
    const Vec2 point = carried.position();
    const auto distance = [point](const ZididuCard* card) { return (card->position() - point).length(); };
    ZididuCard* nearest = nullptr;
    for (const MainController* main : Board::Instance->terms())
        for (ZididuCard* card : main->cards())
            if (card != &carried && touches(point, card->position()))
                nearest = nearest && distance(nearest) <= distance(card) ? nearest : card;
    return nearest;
}

std::optional<Landing> landingOf(const ZididuCard& carried) {
    const Vec2 point = carried.position();
    const FractionQuestions& question = QuestionHandler::Instance->question();
    if (point.y < boardFloor)
        return std::nullopt;
    if (const auto& balancing = OperationManager::Instance->puzzle().balancing())
        return _WhenLHSandRHSisnotBalanced(point, *balancing);
    if (HintPositions::Instance->claimsDrops())
        return point.x < 0 ? _AdingBottomCardToFraction(point, question) : std::nullopt;

    const ZididuCard* target = touchedCard(carried);
    if (!target)
        return _AdingBottomCardToFraction(point, question);
    return question.mode == "addition" ? newSingle(point)
                                       : Landing{target->place().term, target->place().row};
}

} // namespace tolvan::cardalgebra
