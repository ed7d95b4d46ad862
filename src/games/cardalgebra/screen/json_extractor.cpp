/*
 * Parses the level's JSON when the start page announces it, checks that its questions can be
 * played, and takes the question limit and the marks from the score rules.
 */
#include "games/cardalgebra/screen/json_extractor.h"

#include "engine/base/math.h"
#include "engine/ui/text.h"
#include "frame/level/level_content.h"

#include <algorithm>

namespace tolvan::cardalgebra {

void JsonExtractor::onActivate() {
    listen(ExtractGameStartPage::_OnJsonDowanLodAssingData, &JsonExtractor::_ExtractEventFired);
}

void JsonExtractor::_ExtractEventFired() {
    readLevelContent([this] { _ExtractJson(ExtractGameStartPage::Instance->GameJson); });
}

void JsonExtractor::_ExtractJson(const std::string& json) {
    DBM = fromJson<ZididuBoxModel>(Json::parse(json));
    if (DBM.questions.empty())
        m_StartWarningText.setText("QUESTION NOT AVAILABLE SET QUESTION");
    require(!DBM.questions.empty(), "it has no question");
    require(std::ranges::all_of(DBM.questions, &FractionQuestions::playable),
            "a question is empty or has a card that cannot be played");
    // With 5 questions, a limit of 0 becomes 1 and a limit of 9 becomes 5. The check for an empty
    // list must come first, as clamp needs an upper bound of at least 1.
    m_questionLimit =
        std::clamp(truncate(scoreRules().limiter.questions), 1, static_cast<int>(DBM.questions.size()));
    const Marks& marks = scoreRules().marks;
    m_alone_box = marks.alone_box;
    m_minimum_steps = marks.minimum_steps;
    m_minimum_cards = marks.minimum_cards;
}

} // namespace tolvan::cardalgebra
