#pragma once

#include "engine/ui/widgets.h"

namespace tolvan::diction {

/// Shows a misjudged sentence as it should read, and why.
class TipPanel : public Component {
public:
    Ref<Text> m_TipsQuestion, m_TipsAnswer;
    /// The box round the explanation.
    Ref<Object> m_HintContainer;
    Ref<Button> m_ContinueButton;

    /// `hadError` says that the sentence as it was judged was wrong.
    void open(std::string sentence, bool hadError, std::string solution);
    void close();

private:
    Object& sheet() const { return *m_TipsQuestion->object().parent(); }
};

/// Fills its parent. The sentence rises to the height `sentenceY`.
TipPanel& addTipPanel(Object& object, float sentenceY);

} // namespace tolvan::diction
