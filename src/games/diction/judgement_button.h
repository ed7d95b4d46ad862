#pragma once

#include "engine/ui/widgets.h"

namespace tolvan::diction {

/// Valid or Error.
class JudgementButton : public Component {
public:
    struct Parts {
        Button& button;
        /// The word and its sign.
        CanvasGroup& face;
    };

    explicit JudgementButton(const Parts& parts) : button_(parts.button), face_(parts.face) {}

    Button& button() const { return *button_; }
    CanvasGroup& face() const { return *face_; }

    /// Lets it be pressed, or turns it pale.
    void offer(bool offered);
    /// Takes a colour for half a second.
    void flash(Color color);

private:
    Ref<Button> button_;
    Ref<CanvasGroup> face_;
};

JudgementButton& addValidButton(Object& object);
JudgementButton& addErrorButton(Object& object);

} // namespace tolvan::diction
