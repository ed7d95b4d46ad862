/*
 * Moves a picture between two points to show a gesture. The points are worked out afresh at each
 * animation step from the cue, its term and the deck, so the marker keeps up when these move. Each
 * gesture but Carry reads the term, so such a cue must come with one.
 */
#include "games/cardalgebra/board/hint_marker.h"

#include "engine/scene/time.h"
#include "engine/ui/widgets.h"
#include "games/cardalgebra/algebra/catalogue.h"
#include "games/cardalgebra/board/board.h"
#include "games/cardalgebra/board/geometry.h"

#include <algorithm>
#include <cmath>

namespace tolvan::cardalgebra {
namespace {

/// The offset of the row's first card that passes the test, or the middle of the term.
Vec2 firstCard(const Term& term, Row row, const std::function<bool(int id)>& wanted) {
    // A card that is found gives its place within the term, such as 1.1 to the right for the
    // second of two.
    const auto found = std::ranges::find_if(term[row], wanted);
    return found == term[row].end() ? Vec2{}
                                    : cardOffset(term, row, static_cast<int>(found - term[row].begin()));
}

/// The term of the same side that cancels this one; the term itself when there is none.
const MainController& oppositeOf(const MainController& main) {
    // Whole terms are compared, so only a lone opposite card matches, not one inside a product or
    // fraction. Without a match the slide starts and ends on the same term and the hand stays put.
    if (main.term().single()) {
        const Term wanted{{catalogue().at(main.term().upper.front()).opposite()}};
        for (const MainController* other : Board::Instance->side(main.place.value().side))
            if (other->term() == wanted)
                return *other;
    }
    return main;
}

} // namespace

bool HintMarker::answeredBy(const MainController& operated) const {
    return term_ && term_.get() == &operated;
}

void HintMarker::onCreate() {
    if (cue_.gesture == Gesture::Point)
        picture_ = ui::image(object().sized(1.2f, 1.36f).pivoted(anchor::bottom), "cardalgebra/arrow");
    else
        picture_ = ui::image(object().sized(1.9f, 2.4f).pivoted({0.45f, 1.1f}), "ui/hand");
    // Puts the marker in its place at once instead of leaving that to the next step.
    animate();
}

void HintMarker::animate() {
    age_ += gameTime().delta();
    const auto [from, to] = path();
    if (cue_.gesture == Gesture::Tap || cue_.gesture == Gesture::Point) {
        object().at(mix(from, to, std::abs(std::sin(age_ * 3.5f))));
        return;
    }
    // The hand appears, rests on the card, slides, rests again and fades.
    const float phase = std::fmod(age_ / 2.2f, 1.f);
    // The slide takes the phase from 0.25 to 0.75. The fades below take the first and last tenth,
    // so the jump back to the start happens unseen.
    object().at(mix(from, to, eased(Ease::InOutSine, clamp01((phase - 0.25f) * 2))));
    picture_->color.a = clamp01(std::min(phase, 1 - phase) * 10);
}

HintMarker::Path HintMarker::path() const {
    switch (cue_.gesture) {
    case Gesture::Tap: {
        const auto tappable = [](int id) { return card::isZero(id) || card::isOne(id); };
        const Vec2 card = onTerm(firstCard(term_->term(), Row::Upper, tappable));
        return {card, card + Vec2{0.2f, -0.5f}};
    }
    case Gesture::Point: {
        // The rise of 0.4 is added after onTerm, so it is the same at any term scale.
        const Vec2 top = onTerm({0, term_->footprint().max.y});
        return {top, top + Vec2{0, 0.4f}};
    }
    case Gesture::Divide: {
        const Term& term = term_->term();
        const auto twinned = [&](int id) {
            return std::ranges::count(term.upper, id) > 0 && std::ranges::count(term.lower, id) > 0;
        };
        return {onTerm(firstCard(term, Row::Lower, twinned)), onTerm(firstCard(term, Row::Upper, twinned))};
    }
    case Gesture::Slide: return {onTerm({}), oppositeOf(term_).object().position.xy()};
    case Gesture::Carry: break;
    }
    // Carry starts at the deck's first slot, which shifts as the number of deck cards changes.
    return {deckSlot(0, static_cast<int>(Board::Instance->deck().size())), onTerm(cue_.offset)};
}

Vec2 HintMarker::onTerm(Vec2 offset) const {
    // Without a term the offset is itself a point on the board.
    return term_ ? term_->object().worldMatrix().point(offset).xy() : offset;
}

} // namespace tolvan::cardalgebra
