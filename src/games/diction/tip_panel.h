#pragma once

#include "engine/ui/widgets.h"

namespace tolvan::diction {

/// Shows a misjudged sentence as it should read, and why.
class TipPanel : public Component {
public:
    struct Parts {
        Text& m_TipsQuestion;
        Text& m_TipsAnswer;
        /// The box round the explanation.
        Object& m_HintContainer;
        Button& m_ContinueButton;
    };

    explicit TipPanel(const Parts& parts)
        : m_TipsQuestion(parts.m_TipsQuestion), m_TipsAnswer(parts.m_TipsAnswer),
          m_HintContainer(parts.m_HintContainer), m_ContinueButton(parts.m_ContinueButton) {}

    Button& continueButton() const { return *m_ContinueButton; }

    /// `hadError` says that the sentence as it was judged was wrong.
    void open(std::string sentence, bool hadError, std::string solution);
    void close();

private:
    Object& sheet() const { return *m_TipsQuestion->object().parent(); }

    Ref<Text> m_TipsQuestion, m_TipsAnswer;
    Ref<Object> m_HintContainer;
    Ref<Button> m_ContinueButton;
};

/// Fills its parent. The sentence rises to the height `sentenceY`.
TipPanel& addTipPanel(Object& object, float sentenceY);

} // namespace tolvan::diction
