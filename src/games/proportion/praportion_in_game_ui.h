#pragma once

#include "engine/ui/widgets.h"
#include "games/proportion/chunk_manager.h"
#include "games/proportion/text_positions.h"

namespace tolvan::proportion {

/// All that is said around the board: the count of sets, the banners, the labels and the instruction.
class PraportionInGameUi : public Component {
public:
    struct Parts {
        Text& m_CorrectCountText;
        /// The sets-to-go banner, and its text.
        Object& m_SetCountPopUp;
        Text& setCountText;
        Object& m_SpinCubePopUp;
        Object& m_RoaterInFoPopUp;
        Object& m_HintPopup;
        /// Veils the board during the instruction, until `veilButton` is tapped.
        Image& M_BluryImage;
        Button& veilButton;
        CanvasGroup& arrows;
        /// One for each row that a column can have.
        std::vector<Ref<TextPositions>> m_TypeTextList, m_HinttextList;
    };

    explicit PraportionInGameUi(Parts parts);

    void CompleteFaceCountTextData(int count, int toWin);
    /// Raises the banner, which stays until `afterSetEffect`.
    void SetsToGoAnimaton(int setsToGo);
    void afterSetEffect();

    /// Names the chunks and shows how to turn them. Ends when the child taps it away.
    Task InstructionAnimation();

    /// Gives each chunk its labels.
    void InGameUITextSetup(const std::vector<Ref<ChunkManager>>& chunks);
    void HintTextSetup(std::string hint, int row);
    void HintPopUp();
    void HideHint();

protected:
    void onActivate() override;

private:
    /// Makes room for the bonus line.
    void clearBanners();
    void RemoveInstruction();
    Task RotateCubeAnimationPopUp();

    Ref<Text> m_CorrectCountText, setCountText_;
    Ref<Object> m_SetCountPopUp, m_SpinCubePopUp, m_RoaterInFoPopUp, m_HintPopup;
    Ref<Image> M_BluryImage;
    Ref<Button> veilButton_;
    Ref<CanvasGroup> arrows_;
    std::vector<Ref<TextPositions>> m_TypeTextList, m_HinttextList;
};

} // namespace tolvan::proportion
