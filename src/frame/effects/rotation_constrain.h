#pragma once

#include "engine/scene/object.h"

namespace tolvan {

/// Keeps its object's rotation in the world while its parent turns.
class RotationConstrain : public Component {
protected:
    void onCreate() override { rotation = object().worldRotation(); }
    void lateUpdate() override { object().setWorldRotation(rotation); }

private:
    Quat rotation;
};

} // namespace tolvan
