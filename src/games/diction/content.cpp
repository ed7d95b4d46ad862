/*
 * Turns the downloaded level text into the sentences that play uses. The start page's event leads
 * to CheckStatus, which passes the text to ExtractJson for parsing and checking.
 */
#include "games/diction/content.h"

#include "frame/level/level_content.h"

namespace tolvan::diction {

void ExtractJsonFromDiction::onActivate() {
    listen(ExtractGameStartPage::_OnJsonDowanLodAssingData, &ExtractJsonFromDiction::CheckStatus);
}

void ExtractJsonFromDiction::CheckStatus() {
    ExtractJson(ExtractGameStartPage::Instance->GameJson);
}

void ExtractJsonFromDiction::ExtractJson(const std::string& text) {
    readLevelContent([&] {
        const Json content = Json::parse(text);
        // These two belong to the format, though play takes its limits from the score rules.
        require(content[DictionModal::CORRECT_COUNT].integer() && content.has(DictionModal::TIME),
                "it lacks its count or its time");
        // Sentences gather in a local list that is handed to DM only at the end, after all the
        // checks.
        std::vector<DictionSections> sections;
        for (const Json& section : content[DictionModal::SECTIONS].items()) {
            const DictionSections& read = sections.emplace_back(fromJson<DictionSections>(section));
            // Either a text or a voice is enough, but not neither.
            require(!read.question.empty() || !read.audio_url.empty(), "a sentence has no text and no voice");
        }
        // Play picks its sentence by a remainder of the list's size, which an empty list would
        // make a division by zero.
        require(!sections.empty(), "it has no sentences");
        require(scoreRules().limiter.time.per_game > 0, "it allows no time");
        DM->sections = std::move(sections);
    });
}

} // namespace tolvan::diction
