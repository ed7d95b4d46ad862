/*
 * Steps a hint through its opening, balancing and closing stages. Choosing a script places the
 * terms, and a separate call then enters the opening; laid cards and finished steps lead on from
 * there. The current stage is a pointer into the script, so stages are told apart by address.
 */
#include "games/cardalgebra/board/hint_positions.h"

#include "engine/ui/text.h"
#include "games/cardalgebra/board/board.h"
#include "games/cardalgebra/board/hint_marker.h"

namespace tolvan::cardalgebra {

void HintPositions::_SetPositionAndGetHintObject(std::string_view type) {
    script_ = _GetHintObjectPositions(type);
    // Positions would take a row's terms away from their plus signs.
    if (script_ && !Board::Instance->m_liniarMode)
        Board::Instance->placeOn(script_->positions);
}

void HintPositions::_HintCases() {
    if (script_)
        enter(script_->opening);
}

void HintPositions::_HintObjectDeactivation() {
    script_ = nullptr;
    stage_ = nullptr;
    object().destroyChildren();
    say("");
}

void HintPositions::_HintCases(const MainController& term) {
    for (Object* marker : object().children())
        if (marker->get<HintMarker>().answeredBy(term))
            marker->inactive().destroy();
}

void HintPositions::_HintSetup(Side laidOn) {
    for (Object* marker : object().children())
        if (marker->get<HintMarker>().answeredBy(laidOn))
            marker->inactive().destroy();
    // Only the opening leads on, so a second card does not add the balancing markers again.
    // Opening markers not yet answered stay.
    if (script_ && script_->balancing && stage_ == &script_->opening)
        enter(*script_->balancing);
}

void HintPositions::onStep() {
    if (!script_ || !script_->closing)
        return;
    // Closing follows the last stage before it, so a step made during the opening of a script with
    // balancing changes nothing, and closing is not entered twice.
    if (stage_ == (script_->balancing ? &*script_->balancing : &script_->opening)) {
        object().destroyChildren();
        enter(*script_->closing);
    }
}

void HintPositions::enter(const HintStage& stage) {
    stage_ = &stage;
    say(stage.text);
    for (const Cue& cue : stage.cues) {
        const std::vector<MainController*>& terms = Board::Instance->side(cue.side);
        // A cue for a term that the side does not have is skipped, which also keeps at() from
        // throwing.
        if (!cue.term || *cue.term < std::ssize(terms))
            object().addChild(cue.name).add<HintMarker>(cue, cue.term ? terms.at(*cue.term) : nullptr);
    }
}

void HintPositions::say(const char* text) {
    m_HintText_1.setText(text);
    Object& banner = *m_HintText_1.object().parent();
    banner.setActive(*text != 0);
    tween::punchScale(banner, 0.05f, 0.4f);
}

} // namespace tolvan::cardalgebra
