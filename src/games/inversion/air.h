#pragma once

#include "engine/scene/component.h"

namespace tolvan::inversion {

/// What the air does to a rising balloon. Near the ground it is thin, and a breeze fans the balloons out,
/// so that they come into view quickly and side by side. Higher up it slows them, to give time to think.
/// The way up takes as long on a tall screen as on a short one.
class Air : public Component {
protected:
    void onStart() override;
    void fixedUpdate() override;

private:
    /// Where the breeze takes the balloon, and how far along its swaying it is.
    float lane_ = 0;
    float swayPhase_ = 0;
};

} // namespace tolvan::inversion
