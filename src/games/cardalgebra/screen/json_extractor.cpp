#include "games/cardalgebra/screen/json_extractor.h"

#include "engine/base/math.h"
#include "frame/level/level_content.h"

#include <algorithm>

namespace tolvan::cardalgebra {

void JsonExtractor::onActivate() {
    listen(ExtractGameStartPage::_OnJsonDowanLodAssingData,
           [this] { readLevelContent([this] { _ExtractJson(ExtractGameStartPage::Instance->GameJson); }); });
}

void JsonExtractor::_ExtractJson(const std::string& json) {
    DBM = fromJson<ZididuBoxModel>(Json::parse(json));
    require(!DBM.questions.empty(), "QUESTION NOT AVAILABLE SET QUESTION");
    require(std::ranges::all_of(DBM.questions, &FractionQuestions::playable),
            "a question is empty or has a card that cannot be played");
    m_questionLimit =
        std::clamp(truncate(scoreRules().limiter.questions), 1, static_cast<int>(DBM.questions.size()));
}

} // namespace tolvan::cardalgebra
