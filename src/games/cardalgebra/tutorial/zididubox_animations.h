#pragma once

#include "engine/scene/object.h"

namespace tolvan {
class Graphic;
}

namespace tolvan::cardalgebra {

/// The tutorial: two sides, a box, some cards, and the box left alone. Everything starts transparent.
class ZididuboxAnimations : public Component {
public:
    /// The lights on the two sides.
    Ref<Graphic> m_LHS;
    Ref<Graphic> m_RHS;
    Ref<Graphic> m_box;
    /// The cards that fly out of the box, to where the scene has laid them.
    std::vector<Ref<Graphic>> m_Boxes;
    /// Those of them that share the box's side.
    std::vector<Ref<Graphic>> m_BoxesRight;
    /// The captions.
    Ref<Graphic> m_TwoeSide, m_here, m_andHere, m_abox, m_someCard, m_towin, m_isolatebox;
    Ref<Object> m_buttonContainer;

    void _ReplayButton();
    void _NextButton();

protected:
    void onStart() override { start(play()); }

private:
    Task play();
    Task showSides();
    Task showBoxAndCards();
    Task showGoal();
};

} // namespace tolvan::cardalgebra
