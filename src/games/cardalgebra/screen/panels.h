#pragma once

#include "engine/ui/widgets.h"

namespace tolvan::cardalgebra {

/// Of the cloth or the slate under the whole equation.
inline constexpr Vec2 clothSize{1888, 720};

/// The two halves of the lid that closes over the board, with the logo and the level's number on them.
struct Lid {
    /// How far each half travels to close.
    static constexpr float slideDistance = 1000;

    Object& m_UP;
    Object& m_Dowan;
    CanvasGroup& m_Logo;
    Text& m_idText;

    void open() const { slide(0, 0); }
    void close() const { slide(slideDistance, 1); }

private:
    void slide(float distance, float logoAlpha) const;
};

/// The panel that shows a solved question's stars and criteria, and the level's last two buttons.
struct ResultPanel {
    CanvasGroup& m_gameoverPanel;
    Image& resultCloth;
    /// In the order of the criteria.
    std::vector<Ref<Image>> m_pointStatus;
    Sprite m_true, m_wrong;
    /// Laid out where they land.
    std::vector<Ref<Object>> m_Stars;
    Button& m_Replay;
    Button& m_Done;
};

/// Fills an object with wooden planks, with a golden trim along its top or its bottom edge.
void addPlanks(Object& object, Vec2 trimmedEdge);

/// Closed.
Lid buildSlidePanels(Object& stage);

/// The stars and the three criteria on a cloth, with the level's last two buttons below. Inactive.
ResultPanel buildResultPanel(Object& stage);

} // namespace tolvan::cardalgebra
