/*
 * Schedules the releases, deals a pair's side to each new balloon and keeps the list of those in
 * play. While openStages_ is above 0, a wave runs out by itself and NextBallon starts the next
 * one. At 0 each release moves EntryIndex on and schedules what follows. Stopping cancels the
 * scheduled calls, and goOn picks the wave up from balloonNo.
 */
#include "games/inversion/balloon_release.h"

#include "engine/base/build.h"
#include "engine/base/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/input.h"
#include "engine/scene/time.h"

#include <algorithm>

namespace tolvan::inversion {

BalloonRelease::BalloonRelease(const Parts& parts)
    : JsonObject(parts.JsonObject), BalloonContainer(parts.BalloonContainer) {}

void BalloonRelease::update() {
    if (debugBuild && input().keyDown(Key::R))
        log::debug("open stages {}, running {}, snow {}", openStages_, running_, IsFreeze);
}

void BalloonRelease::StartGame() {
    // The dealer needs the number of pairs, so it is set up here and before goOn, which may
    // schedule the first releases.
    dealer_ = PairDealer(static_cast<int>(content().pair.size()));
    goOn();
}

void BalloonRelease::NextBallon() {
    if (openStages_ == 0)
        return;
    // Lowered before the wave starts: the third right pair takes it from 1 to 0, and the releases
    // that follow already belong to the steady phase.
    --openStages_;
    ++EntryIndex;
    balloonNo = 0;
    getnextBallon(0);
}

void BalloonRelease::stop() {
    cancelCalls();
    running_ = false;
}

void BalloonRelease::goOn() {
    running_ = true;
    if (balloonNo < waveSize())
        getnextBallon(balloonNo);
}

// Past the end of the sequence its last entry repeats: with waves 4, 3, 2, 1 every index from 3 on
// gives 1. The sequence must not be empty.
int BalloonRelease::waveSize() const {
    const std::vector<int>& waves = content().entry_sequence;
    return EntryIndex < std::ssize(waves) ? waves[EntryIndex] : waves.back();
}

void BalloonRelease::getnextBallon(int first) {
    if (waveSize() < 2) {
        releaseLoop_.stop();
        releaseLoop_ = start(StartNextEntryBalloon());
        return;
    }
    // The index doubles as the delay in seconds. A wave of 4 started at 0 releases after 0, 1, 2
    // and 3 seconds; resumed at 2, it releases after 2 and 3.
    for (int second = first; second < waveSize(); ++second)
        scheduleRelease(second);
}

Task BalloonRelease::StartNextEntryBalloon() {
    while (true) {
        // Rounds that fall in a stop schedule nothing, but the loop keeps its beat.
        for (int i = 0; running_ && i < waveSize(); ++i)
            scheduleRelease(content().entry_delay);
        co_await realSeconds(static_cast<float>(content().entry_delay));
    }
}

void BalloonRelease::scheduleRelease(int delay) {
    callAfter(static_cast<float>(delay), [this] { getBalloon(); });
}

void BalloonRelease::getBalloon() {
    // A lost release is not counted in balloonNo and moves no wave on.
    if (!running_ || IsFreeze)
        return;
    ++balloonNo;
    // spawn has to run SetBalloon before it returns, because the new balloon is read from the back
    // of the list right after.
    BalloonContainer->spawn(
        [this](Object& sky) -> Object& { return SetBalloon(sky, dealer_.deal(rng())).object(); });
    onReleased.raise(balloon.back());
    if (openStages_ > 0)
        return;
    // Drops the other releases of this wave, so that in the steady phase one release leads to one
    // next wave.
    cancelCalls();
    ++EntryIndex;
    getnextBallon(0);
}

BalloonModal& BalloonRelease::SetBalloon(Object& sky, Deal deal) {
    BalloonModal& fresh =
        buildBalloon(sky, deal, content().pair.at(deal.pair), static_cast<float>(rng().integer(210, 240)));
    fresh.object().name += std::to_string(dealer_.dealt() - 1);
    // Negative, so that gravity lifts the balloon.
    fresh.object().get<Rigidbody2D>().gravityScale = rng().real(-0.5f, -0.2f);
    fresh.object().at(rng().real(-150, 150), 0);
    balloon.push_back(fresh);

    // Powers come only after two right pairs, when openStages_ has gone from 3 to 1, and at most
    // once for a pair.
    if (openStages_ <= 1 && fresh.pair().powerup && std::ranges::count(PowerPairNumber, deal.pair) == 0) {
        PowerPairNumber.push_back(deal.pair);
        fresh.givePower(static_cast<Power>(rng().integer(0, powerCount)));
    }
    return fresh;
}

BalloonModal* BalloonRelease::inPlay(const Object* object) const {
    for (BalloonModal& each : balloon)
        if (&each.object() == object)
            return &each;
    return nullptr;
}

void BalloonRelease::RemoveBalloon(BalloonModal& leaving) {
    // A balloon no longer in the list erases nothing, so the dealer is told of each removal once.
    if (std::erase(balloon, Ref(leaving)) > 0)
        dealer_.remove(leaving.deal);
}

void BalloonRelease::freezeAll(bool frozen) {
    frozen_ = frozen;
    for (BalloonModal& each : balloon)
        each.freeze(frozen);
}

} // namespace tolvan::inversion
