#pragma once

#include "engine/scene/component.h"
#include "games/cardalgebra/algebra/content.h"

namespace tolvan {
class Text;
}

namespace tolvan::cardalgebra {

/// Reads the level's questions when they arrive.
class JsonExtractor : public Component {
public:
    static inline Ref<JsonExtractor> Instance;

    /// The start page's line that says why a level cannot be played.
    explicit JsonExtractor(Text& m_StartWarningText) : m_StartWarningText(m_StartWarningText) {}

    ZididuBoxModel DBM;
    /// How many questions are played: at least one, and no more than there are.
    int m_questionLimit = 0;
    /// The marks for each of a question's three criteria.
    int m_alone_box = 0;
    int m_minimum_steps = 0;
    int m_minimum_cards = 0;

    const FractionQuestions& _GetQuestionDesieredData(int index) const { return DBM.questions.at(index); }

protected:
    void onCreate() override { claim(Instance, *this); }
    void onActivate() override;

private:
    void _ExtractEventFired();
    void _ExtractJson(const std::string& json);

    Text& m_StartWarningText;
};

} // namespace tolvan::cardalgebra
