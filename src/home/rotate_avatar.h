#pragma once

#include "engine/scene/object.h"

namespace tolvan {

/// Keeps the child's avatar swinging on the current level's button. In the upper half of the screen it
/// turns over and hangs below the button. Its object needs a `CanvasGroup` that starts transparent.
class RotateAvatar : public Component {
public:
    /// The portrait, which is turned back so that it stays upright.
    Ref<Object> maskRect;

    /// Where an object is, measured from the centre of the canvas.
    static Vec2 RectTransformToCanvasSpaceCenterCenter(const Object& object, const Object& canvas);

protected:
    void lateUpdate() override;

private:
    float groupAngleZ = 0;
};

} // namespace tolvan
