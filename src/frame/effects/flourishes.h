#pragma once

#include "engine/particles/particle_system.h"

/// Small decorations that any screen may use.
namespace tolvan {

/// Makes an object a slowly turning sunburst.
void addRays(Object& object, Color color);
/// Lets an object float up and down for ever.
void bob(Object& object, float height = 14);

/// A burst of colourful paper, for a `ParticleSystem` on a canvas.
ParticleSettings confetti();
/// A small burst of golden stars.
ParticleSettings sparkles();

/// Destroys its object some time after it is activated.
class DestroyEffect : public Component {
public:
    explicit DestroyEffect(float duration) : Duration(duration) {}

    float Duration;

protected:
    void onActivate() override {
        callAfter(Duration, [this] { object().destroy(); });
    }
};

} // namespace tolvan
