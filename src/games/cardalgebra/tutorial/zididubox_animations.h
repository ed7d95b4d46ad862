#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/object.h"

namespace tolvan {
class Button;
class Graphic;
} // namespace tolvan

namespace tolvan::cardalgebra {

/// The tutorial: two sides, a box, some cards, and the box left alone. Everything starts transparent.
class ZididuboxAnimations : public Component {
public:
    struct Parts {
        /// The lights on the two sides.
        Graphic& m_LHS;
        Graphic& m_RHS;
        Graphic& m_box;
        /// The cards that fly out of the box, to where the scene has laid them.
        std::vector<Ref<Graphic>> m_Boxes;
        /// Those of them that share the box's side.
        std::vector<Ref<Graphic>> m_BoxesRight;
        /// The captions, in the order in which they show.
        Graphic& m_TwoeSide;
        Graphic& m_here;
        Graphic& m_andHere;
        Graphic& m_abox;
        Graphic& m_someCard;
        Graphic& m_towin;
        Graphic& m_isolatebox;
        /// Shown at the end, with the two buttons.
        Object& m_buttonContainer;
        Button& replay;
        Button& next;
    };

    explicit ZididuboxAnimations(Parts parts);

    void _ReplayButton();
    void _NextButton();

protected:
    void onCreate() override;
    void onStart() override { start(play()); }

private:
    Task play();
    Task showSides();
    Task showBoxAndCards();
    Task showGoal();

    Ref<Graphic> m_LHS, m_RHS, m_box;
    std::vector<Ref<Graphic>> m_Boxes, m_BoxesRight;
    Ref<Graphic> m_TwoeSide, m_here, m_andHere, m_abox, m_someCard, m_towin, m_isolatebox;
    Ref<Object> m_buttonContainer;
    Ref<Button> replay_, next_;
    AudioChannel m_thisAudioSource;
    AudioChannel m_secondSOurce;
    const AudioClip m_hintclip{"ui/hint_open"};
    const AudioClip m_boxClip{"cardalgebra/box"};
    const AudioClip m_eatingClip{"cardalgebra/eating"};
    const AudioClip m_genrationClip{"cardalgebra/deal"};
    const AudioClip m_cardSound{"cardalgebra/zero"};
    /// Played apart from the two sources, which end with the scene.
    const AudioClip m_buttonclip{"ui/next"};
};

} // namespace tolvan::cardalgebra
