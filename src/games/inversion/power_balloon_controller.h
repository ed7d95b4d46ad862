#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/ui/text.h"
#include "frame/play/play_clock.h"
#include "games/inversion/balloon_release.h"

namespace tolvan::inversion {

/// On a blast balloon: keeps track of what touches it.
class BlastBalloons : public Component {
public:
    const std::vector<Ref<Object>>& touching() const { return AttachBalloon; }

protected:
    void onActivate() override;

private:
    std::vector<Ref<Object>> AttachBalloon;
};

/// Pops balloons, and lets the powers of rightly paired ones act.
class PowerBalloonController : public Component {
public:
    struct Parts {
        BalloonRelease& release;
        PlayClock& clock;
        Object& SnowEffect;
        /// Tells a child who has run out of pairs that the game has not stuck.
        Text& thawCountdown;
    };

    explicit PowerBalloonController(const Parts& parts);

    /// An arrow has left the play area, which is worth as much as a pair.
    Event<> onShotOver;

    /// Pops both balloons of a right pair. Returns how many others were blasted.
    int popPair(BalloonModal& first, BalloonModal& second);
    /// Pops a balloon and wastes any power that it carries.
    void burst(BalloonModal& balloon);

protected:
    void onActivate() override;

private:
    /// Returns how many balloons the power has blasted.
    int CheckPower(Power id, BalloonModal& balloon);
    void ResizeAllBalloon();
    Task SnowPower();
    void CompleteSnowPower();
    int BlastDetectedBalloons(const BlastBalloons& blast);
    Task shoot(Ref<BalloonModal> balloon);

    Ref<BalloonRelease> release_;
    Ref<PlayClock> clock_;
    Ref<Object> SnowEffect;
    Ref<Text> thawCountdown_;
    const AudioClip shrinkClip_{"inversion/shrink"};
    const AudioClip snowClip_{"inversion/snow"};
    const AudioClip blastClip_{"inversion/blast"};
    const AudioClip bowClip_{"inversion/bow"};
    const AudioClip piercedClip_{"game/pop"};
};

} // namespace tolvan::inversion
