#pragma once

#include "engine/audio/audio_clip.h"
#include "games/inversion/balloon_release.h"

namespace tolvan::inversion {

/// Turns presses into pairs: one balloon is selected, and one of the other colour completes the pair.
class BalloonSelectionController : public Component {
public:
    Ref<BalloonRelease> release;
    AudioClip m_initiatlTap;
    /// Presses are taken.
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

    Ref<BalloonModal> selected_;
    /// The colour whose other balloons are dimmed.
    std::optional<Side> SelectedTag;
};

} // namespace tolvan::inversion
