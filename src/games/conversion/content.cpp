/*
 * Parses the level's JSON when the frame reports its data and checks it, together with the score
 * rules, before the game can use it.
 */
#include "games/conversion/content.h"

#include "frame/level/level_content.h"

namespace tolvan::conversion {

void ExtractJsonConversion::onActivate() {
    listen(ExtractGameStartPage::_OnJsonDowanLodAssingData, &ExtractJsonConversion::LoadData);
}

void ExtractJsonConversion::LoadData() {
    ExtractJson(ExtractGameStartPage::Instance->GameJson);
}

void ExtractJsonConversion::ExtractJson(const std::string& json) {
    readLevelContent([&] {
        auto content = fromJson<ConversionModal>(Json::parse(json));
        require(!content.sections.empty(), "it has no sections");
        for (const csections& section : content.sections)
            require(!section.options.empty() && section.options.size() <= mostObjects,
                    "a section has no blocks, or far too many");
        require(scoreRules().limiter.options <= mostObjects, "it asks for far too many right drops");
        require(scoreRules().limiter.time.per_game > 0, "it allows no time");
        // Comes last, so content that fails a check above does not replace what CM holds.
        CM = std::move(content);
    });
}

} // namespace tolvan::conversion
