#pragma once

#include "frame/play/time_bar.h"
#include "games/refinement/block_row.h"
#include "games/refinement/content.h"

namespace tolvan::refinement {

/// One answer button.
class RefinmentSubOptions : public Component {
public:
    /// Turns green with a tick, or red with a cross.
    void showResult(bool right, float tintSeconds);
};

/// Dresses an object that has its size. It is no button until one is added.
RefinmentSubOptions& buildAnswer(Object& object, std::string answer);

/// The card that a block unfolds into: its countdown, its question and its answers.
class AnswerCard : public Component {
public:
    struct Parts {
        /// The card itself, with the block's countdown, its question and its answers.
        CanvasGroup& m_subOptionPanel;
        /// The cover, which travels between a block and the card.
        CanvasGroup& m_blankAnimation;
        /// Take the open block's colour.
        Image& rim;
        Image& badge;
        Image& m_suboptionTitleIcon;
        TimeBar m_timerImage;
        Text& m_SectionQuestion;
        Object& answers;
    };

    /// Takes no answers until it is told to.
    explicit AnswerCard(const Parts& parts);

    /// The child has tapped the answer of that index.
    Event<int> onAnswer;

    /// Lets the cover drop from the block and grow into the card. Takes 1.4 s.
    Task unfold(Ref<RefinmentOptions> from, RBlock block);
    /// The way back. Takes 1 s.
    Task foldAway();
    bool isOut() const { return m_subOptionPanel->object().active(); }
    void acceptAnswers(bool accepted) { m_subOptionPanel->interactable = accepted; }
    RefinmentSubOptions& answer(int index) const { return m_subOptionButtonsList.at(index); }
    const TimeBar& timer() const { return m_timerImage; }

private:
    /// Shows the cover, looking like the open block.
    Object& showCover();
    void addAnswers(const std::vector<ROption>& options);
    /// Where the open block is, as a position for the cover.
    Vec2 blockPlace() const;

    Ref<CanvasGroup> m_subOptionPanel;
    Ref<CanvasGroup> m_blankAnimation;
    Ref<Image> rim_, badge_, m_suboptionTitleIcon;
    TimeBar m_timerImage;
    Ref<Text> m_SectionQuestion;
    Ref<Object> answers_;
    std::vector<Ref<RefinmentSubOptions>> m_subOptionButtonsList;
    Ref<RefinmentOptions> m_selectedOption;
};

/// The card hangs down from the origin of `board`.
AnswerCard& buildAnswerCard(Object& board);

} // namespace tolvan::refinement
