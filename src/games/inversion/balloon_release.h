#pragma once

#include "games/inversion/balloon.h"

namespace tolvan::inversion {

/// Lets the balloons go and keeps those in play. An opening wave is followed by one after each of the first
/// three right pairs; from then on, in the steady phase, each release leads to the next.
class BalloonRelease : public Component {
public:
    struct Parts {
        /// The level's pairs and waves.
        const ExtractJsonScriptInversion& JsonObject;
        /// The sky, under which the balloons rise.
        Object& BalloonContainer;
    };

    explicit BalloonRelease(const Parts& parts);

    /// A balloon has been set up and is in play.
    Event<BalloonModal&> onReleased;
    /// The snow holds: every release is lost.
    bool IsFreeze = false;

    void StartGame();
    /// A right pair closes an opening stage, if one is open, and starts the next wave.
    void NextBallon();
    /// Starts the current wave at one of its releases.
    void getnextBallon(int first);

    /// False before the start, while paused, while a hint is open and after the end.
    bool IsRunning() const { return running_; }
    void stop();
    /// Goes on with what is left of the wave.
    void goOn();

    /// In the order of their release.
    const std::vector<Ref<BalloonModal>>& balloons() const { return balloon; }
    /// The balloon on an object, if it is in play.
    BalloonModal* inPlay(const Object* object) const;
    void RemoveBalloon(BalloonModal& leaving);

    void FreezAllBulloon() { freezeAll(true); }
    void DeFreezAllBulloon() { freezeAll(false); }
    bool frozen() const { return frozen_; }

protected:
    void update() override;

private:
    const InversionModal& content() const { return JsonObject->IM; }
    Task StartNextEntryBalloon();
    void scheduleRelease(int delay);
    void getBalloon();
    BalloonModal& SetBalloon(Object& sky, Deal deal);
    int waveSize() const;
    void freezeAll(bool frozen);

    Ref<const ExtractJsonScriptInversion> JsonObject;
    Ref<Object> BalloonContainer;
    PairDealer dealer_;
    std::vector<Ref<BalloonModal>> balloon;
    /// The pairs that have had their one power.
    std::vector<int> PowerPairNumber;
    int openStages_ = 3;
    int EntryIndex = 0;
    /// The releases of the current wave so far.
    int balloonNo = 0;
    TaskHandle releaseLoop_;
    bool running_ = false;
    bool frozen_ = false;
};

} // namespace tolvan::inversion
