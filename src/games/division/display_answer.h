#pragma once

#include "engine/particles/particle_system.h"
#include "engine/tween/animation.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tolvan::division {

/// The answer circle: up and spinning while the built answer has any text, and down while it has none.
class DivisionDisplayAnswer : public Component {
public:
    struct Parts {
        Text& text;
        /// The rim spins by an animation of its own, so that no other clip ever waits behind that loop.
        Animation& rim;
        /// The circle's clips: popping up and down, and the right and the wrong verdict.
        Animation& clips;
        /// The signs on the rim, which grow once the circle is up.
        std::vector<Ref<Object>> decorations;
        Image& verdictMark;
        ParticleSystem& sparkles;
        /// Says that the circle shows the expected answer, and no longer the child's.
        Object& answerHint;
    };

    explicit DivisionDisplayAnswer(Parts parts);

    void show(const std::string& answer);
    /// Plays the right or the wrong clip, and ends with it.
    Task showVerdict(bool right);
    /// Takes the answer and the verdict away.
    void clear();

    /// The pop-up clip has ended.
    void PopComplate() { ChangeScale(1); }

private:
    void ChangeScale(float scale);

    Ref<Text> text_;
    Ref<Animation> rim_, clips_;
    std::vector<Ref<Object>> decorations_;
    Ref<Image> verdictMark_;
    Ref<ParticleSystem> sparkles_;
    Ref<Object> answerHint;

    /// The circle is up.
    bool prevstate = false;
};

/// Fills an object with the circle, 480 units across, and the empty socket that shows while it is down.
DivisionDisplayAnswer& buildAnswerCircle(Object& place);

} // namespace tolvan::division
