#pragma once

#include "engine/ui/image.h"

namespace tolvan {

/// Blinks now and then, and moves the mouth while the figure speaks.
class CharacterFace : public Component {
public:
    struct Parts {
        Object& openEyes;
        Object& shutEyes;
        Image& mouth;
        /// Different for each figure, so that two never blink in step.
        float secondsBetweenBlinks = 3;
    };

    explicit CharacterFace(const Parts& parts)
        : openEyes_(parts.openEyes), shutEyes_(parts.shutEyes), mouth_(parts.mouth),
          secondsBetweenBlinks_(parts.secondsBetweenBlinks) {}

    bool speaking = false;

protected:
    void animate() override;

private:
    Ref<Object> openEyes_;
    Ref<Object> shutEyes_;
    Ref<Image> mouth_;
    float secondsBetweenBlinks_;
    Sprite smile_{"characters/body/mouth_smile"};
    Sprite wide_{"characters/body/mouth_wide"};
    Sprite round_{"characters/body/mouth_round"};
    float time_ = 0;
};

} // namespace tolvan
