/*
 * Turns the level's JSON text into PM when the frame announces it, after checking the limits that
 * the keypad, the hearts and the countdown depend on.
 */
#include "games/percentage/content.h"

#include "engine/base/strings.h"
#include "frame/level/level_content.h"

namespace tolvan::percentage {

void ExtractJsonScriptPercentage::onActivate() {
    listen(ExtractGameStartPage::_OnJsonDowanLodAssingData, &ExtractJsonScriptPercentage::_ActivePlayButton);
}

void ExtractJsonScriptPercentage::_ActivePlayButton() {
    ExtractJson(ExtractGameStartPage::Instance->GameJson);
}

void ExtractJsonScriptPercentage::ExtractJson(const std::string& jsonstring) {
    readLevelContent([&] {
        auto content = fromJson<PercentagesModal>(Json::parse(jsonstring));
        require(!content.sections.empty(), "it has no questions");
        for (const psections& section : content.sections) {
            // The keypad needs at least one slot for its cursor. Characters are counted rather
            // than bytes, since each gets one slot: "50%" needs three.
            require(!section.answer.empty() && utf8::length(section.answer) <= mostObjects,
                    "an answer is empty, or far too long");
            require(!section.numpad.empty() && section.numpad.size() <= mostObjects,
                    "a question has no keys, or far too many");
        }
        const Limiter& limiter = scoreRules().limiter;
        require(limiter.lives >= 0 && limiter.lives <= mostObjects, "its lives are out of range");
        require(limiter.time.per_question > 0, "it allows no time");
        // Stored after the last check, so content that is refused does not replace what PM holds.
        PM = std::move(content);
    });
}

} // namespace tolvan::percentage
