#pragma once

#include "games/inversion/balloon_release.h"

namespace tolvan::inversion {

/// The line at the top of the sky that no balloon may touch. Its object has a box trigger.
class CheckGameOver : public Component {
public:
    explicit CheckGameOver(BalloonRelease& release) : release_(release) {}

    /// A balloon in play has reached the line.
    Event<BalloonModal&> onEscape;

protected:
    void onActivate() override;

private:
    Ref<BalloonRelease> release_;
};

} // namespace tolvan::inversion
