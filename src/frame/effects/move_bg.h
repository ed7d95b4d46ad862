#pragma once

#include "engine/scene/camera.h"

namespace tolvan {

/// A background picture that slides down as the camera rises. Once it is left behind it jumps up by three
/// of its lengths, so that three of them, stacked, never end.
class MoveBG : public Component {
public:
    MoveBG(Camera& camera, float speed) : cam(camera), paralaxEffectspeed(speed) {}

protected:
    void onStart() override;
    void fixedUpdate() override;

private:
    Ref<Camera> cam;
    float paralaxEffectspeed;
    /// In world units.
    float length = 0;
    float startPosition = 0;
};

} // namespace tolvan
