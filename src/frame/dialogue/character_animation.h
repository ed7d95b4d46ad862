#pragma once

#include "engine/scene/object.h"

namespace tolvan {

class CharacterAnimator;

/// Turns the animation words of a script into the "Action" of the figure that it sits on.
class CharacterAnimation : public Component {
public:
    struct Parts {
        /// On the same figure.
        CharacterAnimator& m_animatorcontroller;
    };

    explicit CharacterAnimation(const Parts& parts);

    CharacterAnimator& animator() const;

    /// "walk_in", "walk_out" and "talk" last until the next word; "strikeZarel", "strikeQuarn" and
    /// "BowQuarn" return to idle by themselves. Any other word changes nothing.
    void _PlayAnimation(std::string_view name);
    /// The speech bubbles' form, which knows only "walk_in" and "talk".
    void _PlayAnimation(std::string_view name, std::string_view position);
    void _SetAnimationToIdeal();

protected:
    void update() override;

private:
    Task settleDirectly();
    Task settleThroughReturn();

    Ref<CharacterAnimator> m_animatorcontroller;
};

} // namespace tolvan
