#pragma once

#include "engine/audio/audio_clip.h"
#include "frame/play/play_clock.h"
#include "games/inversion/balloon_release.h"

namespace tolvan::inversion {

/// Turns presses into pairs: one balloon is selected, and one of the other colour completes the pair.
class BalloonSelectionController : public Component {
public:
    struct Parts {
        BalloonRelease& release;
        PlayClock& clock;
        /// Shown while a hint keeps the child from tapping.
        Object& padlock;
    };

    explicit BalloonSelectionController(const Parts& parts);

    /// No hint holds the taps back.
    bool m_starthiting = false;
    /// The balloon selected first, and its partner. The selection is clear again by then.
    Event<BalloonModal&, BalloonModal&> onPaired;

protected:
    void onActivate() override;
    void update() override;

private:
    void SelectedBalloonForCheck(BalloonModal& tapped);
    void SetSelectionBalloon(BalloonModal& chosen);
    /// Also clears the selection.
    void ResetAllBalloon();

    Ref<BalloonRelease> release_;
    Ref<PlayClock> clock_;
    Ref<Object> padlock_;
    const AudioClip m_initiatlTap{"inversion/select"};
    Ref<InputGate> gate_;
    Ref<BalloonModal> selected_;
    /// The colour whose other balloons are dimmed.
    std::optional<Side> SelectedTag;
};

} // namespace tolvan::inversion
