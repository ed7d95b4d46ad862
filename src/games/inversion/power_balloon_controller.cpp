/*
 * Pops balloons and sets off the powers they carry. `popPair` takes both balloons out of play and
 * hands each power to `CheckPower`: shrinking and blasting finish at once, while snow and the bow
 * go on as coroutines. Blasted balloons are returned as a number for the score, but a shot reports
 * its end later through `onShotOver`. A popped balloon is discarded straight away unless it
 * carries the bow, which needs its object until the arrow has left.
 */
#include "games/inversion/power_balloon_controller.h"

#include "engine/physics/collider.h"
#include "frame/level/level_flow.h"
#include "games/inversion/bow.h"
#include "games/inversion/effects.h"
#include "services/sound_manager.h"

#include <algorithm>

namespace tolvan::inversion {
namespace {

/// Shrinking takes this much off every balloon that is wider than `startsize`.
constexpr float DecrimateSize = 50;
constexpr float startsize = 200;
constexpr int snowSeconds = 30;

/// Over the sound of the pair.
void play(const AudioClip& clip) {
    SoundManager::Instance->_PlayOneShotClip(clip, 1);
}

void discard(BalloonModal& balloon) {
    balloon.object().setActive(false);
    balloon.object().destroy();
}

} // namespace

void BlastBalloons::onActivate() {
    Collider& skin = object().get<CircleCollider>();
    // Stay is reported repeatedly for one contact, so the count test keeps each neighbour in the
    // list once.
    listen(skin.onContactStay, [this](const Contact& contact) {
        if (std::ranges::count(AttachBalloon, contact.other) == 0)
            AttachBalloon.push_back(contact.other);
    });
    listen(skin.onContactEnd, [this](const Contact& contact) { std::erase(AttachBalloon, contact.other); });
}

PowerBalloonController::PowerBalloonController(const Parts& parts)
    : release_(parts.release), clock_(parts.clock), SnowEffect(parts.SnowEffect),
      thawCountdown_(parts.thawCountdown) {}

void PowerBalloonController::onActivate() {
    // The component is added on release, so that contacts are gathered long before the pop;
    // `CheckPower` relies on it for a blast.
    listen(release_->onReleased, [](BalloonModal& fresh) {
        if (fresh.powerid == Power::Blast)
            fresh.object().add<BlastBalloons>();
    });
}

int PowerBalloonController::popPair(BalloonModal& first, BalloonModal& second) {
    // Both leave play before either power acts, so that neither acts on the other.
    release_->RemoveBalloon(first);
    release_->RemoveBalloon(second);
    int blasted = 0;
    for (BalloonModal* balloon : {&first, &second}) {
        showPop(*balloon);
        if (balloon->powerid)
            blasted += CheckPower(*balloon->powerid, *balloon);
        // The bow and its arrow hang on this balloon's object, so `shoot` discards it instead.
        if (balloon->powerid != Power::Bow) {
            showRight(*balloon);
            discard(*balloon);
        }
    }
    return blasted;
}

void PowerBalloonController::burst(BalloonModal& balloon) {
    showPop(balloon);
    release_->RemoveBalloon(balloon);
    discard(balloon);
}

int PowerBalloonController::CheckPower(Power id, BalloonModal& balloon) {
    switch (id) {
    case Power::Shrink:
        showWave(balloon, false);
        ResizeAllBalloon();
        break;
    case Power::Snow: start(SnowPower()); break;
    case Power::Blast:
        showWave(balloon, true);
        return BlastDetectedBalloons(balloon.object().get<BlastBalloons>());
    case Power::Bow: start(shoot(balloon)); break;
    }
    return 0;
}

// A balloon of 230 shrinks to 180, while one of exactly 200 keeps its size.
void PowerBalloonController::ResizeAllBalloon() {
    play(shrinkClip_);
    for (BalloonModal& balloon : release_->balloons())
        if (balloon.size() > startsize)
            balloon.resize(balloon.size() - DecrimateSize, 0);
}

Task PowerBalloonController::SnowPower() {
    play(snowClip_);
    SnowEffect->setActive(true);
    release_->FreezAllBulloon();
    // Snow that falls on snow melts with it.
    if (std::exchange(release_->IsFreeze, true))
        co_return;
    // If the release is stopped when the count reaches its end, another full count of 30 follows.
    do {
        for (int left = snowSeconds; left > 0; --left) {
            thawCountdown_->setNumber(left);
            // The thaw is counted in game time, which runs on under the pause and a hint; it waits
            // for the release to run again only once the count is over.
            co_await seconds(1);
        }
    } while (!release_->IsRunning());
    CompleteSnowPower();
}

void PowerBalloonController::CompleteSnowPower() {
    release_->IsFreeze = false;
    SnowEffect->setActive(false);
    release_->getnextBallon(0);
    release_->DeFreezAllBulloon();
}

int PowerBalloonController::BlastDetectedBalloons(const BlastBalloons& blast) {
    play(blastClip_);
    int blasted = 0;
    for (const Ref<Object>& touching : blast.touching()) {
        // Passes over touched objects that are not balloons in play. Neighbours go through
        // `burst`, which sets off no power, so a blast does not start a chain.
        if (BalloonModal* neighbour = release_->inPlay(touching.get())) {
            burst(*neighbour);
            ++blasted;
        }
    }
    return blasted;
}

Task PowerBalloonController::shoot(Ref<BalloonModal> balloon) {
    play(bowClip_);
    balloon->hideSkin();
    balloon->freeze(true);
    release_->FreezAllBulloon();
    const Ref<Object> BowEffect = balloon->object().child("Power");
    co_await BowImageAnimation(BowEffect);
    // The bow is drawn in real time, which a pause does not hold up, so the arrow has to wait
    // here.
    co_await clock_->untilResumed();
    // The level may have ended during the waits. The balloon is out of play by now, so nothing
    // else would discard it.
    if (level().ended()) {
        discard(balloon);
        co_return;
    }

    // The skin is already hidden; without its collider the unseen balloon no longer pushes others
    // about as the sky moves again.
    balloon->object().get<CircleCollider>().setEnabled(false);
    release_->DeFreezAllBulloon();
    MoveArrow& arrow = loose(BowEffect, release_);
    arrow.onPierced.add(*this, [this](BalloonModal& pierced) {
        play(piercedClip_);
        burst(pierced);
    });
    // The arrow is a descendant of the balloon's object, so discarding that object any earlier
    // would end the flight.
    arrow.onLeftPlayArea.add(*this, [this, balloon] {
        discard(balloon);
        onShotOver.raise();
    });
}

} // namespace tolvan::inversion
