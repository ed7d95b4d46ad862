/*
 * Turns the level's JSON text into the sections that play reads from `FM`. The frame's
 * announcement triggers the reading, and the text comes from the start page. Limits from the score
 * rules are checked along with the content, so that a level without time or with too many lives is
 * refused too.
 */
#include "games/tapping/content.h"

#include "engine/base/log.h"
#include "frame/level/level_content.h"

namespace tolvan::tapping {
namespace {

Sections readSection(const Json& source) {
    auto section = fromJson<Sections>(source);
    // The member is `option` but the key is "options", so the field list leaves it out and it is
    // read by hand.
    readJson(source["options"], section.option);
    require(!section.option.empty() && section.option.size() <= mostObjects,
            "a section has no bubbles, or far too many");
    return section;
}

} // namespace

void ExtractJsonScriptTipping::onActivate() {
    listen(ExtractGameStartPage::_OnJsonDowanLodAssingData, &ExtractJsonScriptTipping::CheckStatus);
}

void ExtractJsonScriptTipping::CheckStatus() {
    log::debug("Check Status");
    ExtractJson(ExtractGameStartPage::Instance->GameJson);
}

void ExtractJsonScriptTipping::ExtractJson(const std::string& text) {
    readLevelContent([&] {
        const Json content = Json::parse(text);
        // These two belong to the format, though play takes its time from the score rules.
        require(content["time"].has("total") && content.has("correct_count"),
                "it lacks its time or its count");
        FishModal read;
        for (const Json& section : content["sections"].items())
            read.Section.push_back(readSection(section));
        require(!read.Section.empty(), "it has no sections");
        require(scoreRules().limiter.lives <= mostObjects, "it gives far too many lives");
        require(scoreRules().limiter.time.per_game > 0, "it allows no time");
        // Stored last, after the checks, so that half-read content never gets into `FM`.
        FM = std::move(read);
    });
}

} // namespace tolvan::tapping
