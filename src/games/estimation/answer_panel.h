#pragma once

#include "engine/ui/widgets.h"
#include "games/estimation/grading.h"

namespace tolvan::estimation {

/// The flag that rises along the line to show the answer, and the mark left where the child let go.
class AnswerPanel : public Component {
public:
    struct Parts {
        CanvasGroup& m_ActualSum;
        Image &flag, &staff, &m_PointImage_1, &m_PointImage_2;
        Text &m_ActualSumTitleText, &m_ActualSumText, &m_ComplimentText;
        /// A tick or a cross.
        Image& badge;
        CanvasGroup& m_PlayerFollower;
        Image& m_playerFolllowerDot;
        /// The flag rises from here.
        float parkingHeight = 0;
        /// Above this, the compliment stands under the flag.
        float middleHeight = 0;
    };

    explicit AnswerPanel(Parts parts);

    /// The flag goes to the right point after a wrong answer, and otherwise to where the child let go.
    void MoveActualSumObject(Grade grade, const answer& right, float rightHeight, float chosenHeight);
    void hide();

private:
    void OtherObjectSetup(Grade grade);

    Ref<CanvasGroup> m_ActualSum;
    Ref<Image> flag, staff, m_PointImage_1, m_PointImage_2;
    Ref<Text> m_ActualSumTitleText, m_ActualSumText, m_ComplimentText;
    Ref<Image> badge;
    Ref<CanvasGroup> m_PlayerFollower;
    Ref<Image> m_playerFolllowerDot;
    float parkingHeight;
    float middleHeight;
};

/// `object` must share the origin of a line of that length.
AnswerPanel& addAnswerPanel(Object& object, float lineLength);

} // namespace tolvan::estimation
