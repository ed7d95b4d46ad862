#pragma once

#include "engine/particles/particle_system.h"
#include "engine/tween/animation.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tolvan::division {

/// The answer circle: up and spinning while the built answer has any text, and down while it has none.
class DivisionDisplayAnswer : public Component {
public:
    Ref<Text> text;
    /// The rim spins by an animation of its own, so that no other clip ever waits behind that loop.
    Ref<Animation> rim;
    std::vector<Ref<Object>> decorations;
    Ref<Image> verdictMark;
    Ref<ParticleSystem> sparkles;
    /// Says that the circle shows the expected answer, and no longer the child's.
    Ref<Object> answerHint;

    void show(const std::string& answer);
    /// Plays the right or the wrong clip, and ends with it.
    Task showVerdict(bool right);
    /// Takes the answer and the verdict away.
    void clear();

    /// The pop-up clip has ended.
    void PopComplate() { ChangeScale(1); }

private:
    Animation& clips() const { return object().get<Animation>(); }
    void ChangeScale(float scale);

    /// The circle is up.
    bool prevstate = false;
};

/// Fills an object with the circle, 480 units across, and the empty socket that shows while it is down.
DivisionDisplayAnswer& buildAnswerCircle(Object& place);

} // namespace tolvan::division
