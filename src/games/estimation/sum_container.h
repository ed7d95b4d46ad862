#pragma once

#include "engine/ui/text.h"
#include "frame/play/play_clock.h"
#include "games/estimation/answer_dots.h"
#include "games/estimation/number_line_view.h"

namespace tolvan::estimation {

/// Shows a section (its line on the banner, its question and its tip) and recolours it as play goes on.
class SumContainer : public Component {
public:
    struct Parts {
        NumberLineView& line;
        AnswerDots& dots;
        /// The banner's cloth.
        Image& m_BackGround;
        Text& question;
        Image& m_questionbg;
        Text& m_instructionText;
        Object& m_InstructionBar;
        /// The tip hides under the pause panel and when the level ends.
        PlayClock& clock;
    };

    explicit SumContainer(Parts parts);

    const NumberLineView& line() const { return *line_; }
    AnswerDots& dots() const { return *dots_; }

    /// Clears the last section away.
    void GameSetup();
    void ChangeLayoutByJson(const EstimationSections& section);
    /// The line wakes under the child's finger.
    void OnClickStart();
    /// Takes the question away and shows a grade in the banner's colours.
    void showGrade(Grade grade);
    void fadeToWhite(float duration);
    /// Colours the line as lost.
    void OnGameoverEffect();

protected:
    void update() override;

private:
    void SetupQuestion(const EstimationSections& section);
    void DeactivateTextQuestions();

    Ref<NumberLineView> line_;
    Ref<AnswerDots> dots_;
    Ref<Image> m_BackGround;
    Ref<Text> question;
    Ref<Image> m_questionbg;
    Ref<Text> m_instructionText;
    Ref<Object> m_InstructionBar;
    Ref<PlayClock> clock_;
};

} // namespace tolvan::estimation
