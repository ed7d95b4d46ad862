#pragma once

#include "engine/ui/widgets.h"

namespace tolvan::diction {

/// Valid or Error.
class JudgementButton : public Component {
public:
    Ref<Button> button;
    /// The word and its sign.
    Ref<CanvasGroup> face;

    /// Lets it be pressed, or turns it pale.
    void offer(bool offered);
    /// Takes a colour for half a second.
    void flash(Color color);
};

JudgementButton& addValidButton(Object& object);
JudgementButton& addErrorButton(Object& object);

} // namespace tolvan::diction
