#pragma once

#include "engine/ui/image.h"

namespace tolvan {

/// Blinks now and then, and moves the mouth while the figure speaks.
class CharacterFace : public Component {
public:
    /// Different for each figure, so that two never blink in step.
    float secondsBetweenBlinks = 3;
    bool speaking = false;

    Ref<Object> openEyes;
    Ref<Object> shutEyes;
    Ref<Image> mouth;

protected:
    void animate() override;

private:
    Sprite smile_{"characters/body/mouth_smile"};
    Sprite wide_{"characters/body/mouth_wide"};
    Sprite round_{"characters/body/mouth_round"};
    float time_ = 0;
};

} // namespace tolvan
