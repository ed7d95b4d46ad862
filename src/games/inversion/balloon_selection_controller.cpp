/*
 * Reads presses, finds the balloon under them and keeps track of the selected one. Each press that
 * the gate accepts either clears the selection, moves it or completes a pair, which is announced
 * through onPaired. selected_ holds the balloon, while SelectedTag is set only when others of its
 * colour were dimmed. Both are cleared together in ResetAllBalloon.
 */
#include "games/inversion/balloon_selection_controller.h"

#include "engine/physics/physics.h"
#include "engine/scene/input.h"
#include "engine/ui/image.h"
#include "services/sound_manager.h"

namespace tolvan::inversion {

BalloonSelectionController::BalloonSelectionController(const Parts& parts)
    : release_(parts.release), clock_(parts.clock), padlock_(parts.padlock) {}

void BalloonSelectionController::onActivate() {
    // The gate is made on the first activation and kept for later ones. As m_starthiting starts
    // out false, the gate is locked until that is set or the level ends.
    if (!gate_)
        gate_ = object().add<InputGate>(InputGate::Parts{
            .clock = clock_,
            .padlock = padlock_,
            // The padlock goes with the end of the level, even where a hint was still pending.
            .locked = [this] { return !m_starthiting && !clock_->levelEnded(); },
            .refused = [this] { return !release_->IsRunning(); },
            // The padlock speaks only of a hint, from the moment it is pending until it has closed.
            .padlockUnderHints = false,
            .padlockUnderPause = false,
        });
    listen(release_->onReleased, [this](BalloonModal& fresh) {
        // With nothing dimmed SelectedTag is empty and equals no side, so the new balloon keeps
        // its opacity.
        if (SelectedTag == fresh.deal.side)
            fresh.object().get<Image>().color.a = BalloonModal::Invisible;
    });
}

void BalloonSelectionController::update() {
    // An arrow may have popped the selected balloon.
    if (SelectedTag && !selected_)
        ResetAllBalloon();
    if (!input().pressed() || !gate_->accepts())
        return;
    const Collider* hit = physics().pick(input().world());
    // A hit on anything that is not a balloon in play counts as a press on empty sky and clears
    // the selection.
    if (BalloonModal* tapped = hit ? release_->inPlay(&hit->object()) : nullptr)
        SelectedBalloonForCheck(*tapped);
    else
        ResetAllBalloon();
}

void BalloonSelectionController::SelectedBalloonForCheck(BalloonModal& tapped) {
    // Copied first, because the reset empties selected_. With a blue balloon selected, a green one
    // completes the pair, whether right or wrong. Another blue one with a different word becomes
    // the selection, and the same balloon or the same word just leaves nothing selected.
    const Ref<BalloonModal> first = selected_;
    ResetAllBalloon();
    if (first && first->deal.side != tapped.deal.side)
        onPaired.raise(first, tapped);
    else if (!first || first->MyWord != tapped.MyWord)
        SetSelectionBalloon(tapped);
}

void BalloonSelectionController::SetSelectionBalloon(BalloonModal& chosen) {
    SoundManager::Instance->_PlayOneShotClip(m_initiatlTap);
    for (BalloonModal& other : release_->balloons()) {
        // Balloons of the other colour stay at full opacity, as they are the possible partners.
        if (&other != &chosen && other.deal.side == chosen.deal.side) {
            other.setOpacity(BalloonModal::Invisible);
            SelectedTag = chosen.deal.side;
        }
    }
    selected_ = chosen;
    chosen.showRing(true);
}

void BalloonSelectionController::ResetAllBalloon() {
    selected_ = nullptr;
    SelectedTag.reset();
    // Goes through all balloons in play rather than just the selected one, since the dimmed ones
    // are not recorded anywhere.
    for (BalloonModal& each : release_->balloons()) {
        each.setOpacity(BalloonModal::visibale);
        each.showRing(false);
    }
}

} // namespace tolvan::inversion
