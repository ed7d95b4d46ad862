/*
 * Turns the level's JSON into sections, blocks and answers. The level announcement leads to
 * FeedDataByJson(), which parses inside readLevelContent(); readSection() and readBlock() then
 * fill RM, and each list is checked to be neither empty nor oversized before play relies on it.
 */
#include "games/refinement/content.h"

#include "frame/level/level_content.h"

namespace tolvan::refinement {
namespace {

/// Play goes by the score rules and not by these, but a document without them is not this game's.
void checkHeading(const Json& json) {
    require(json.has("title"), "it has no title");
    for (const Json& number :
         {json["id"], json["lives"], json["correct_count"], json["time"]["total"], json["time"]["hint"]})
        require(number.integer().has_value(), "its id, lives, count or time is no whole number");
}

RBlock readBlock(const Json& source) {
    auto block = fromJson<RBlock>(source);
    readJson(source["options"], block.option);
    // Layout code divides by numbers drawn from this count, so zero has to be stopped here.
    require(!block.option.empty() && block.option.size() <= mostObjects,
            "a block has no answers, or far too many");
    require(block.time > 0, "a block allows no time");
    return block;
}

Rsections readSection(const Json& source) {
    auto section = fromJson<Rsections>(source);
    for (const Json& block : source["blocks"].items())
        section.block.push_back(readBlock(block));
    require(!section.block.empty() && section.block.size() <= mostObjects,
            "a section has no blocks, or far too many");
    return section;
}

} // namespace

void RefinmentJson::onActivate() {
    listen(ExtractGameStartPage::_OnJsonDowanLodAssingData, &RefinmentJson::FeedDataByJson);
}

void RefinmentJson::FeedDataByJson() {
    readLevelContent([this] { ExtractJsonData(ExtractGameStartPage::Instance->GameJson); });
}

void RefinmentJson::ExtractJsonData(const std::string& text) {
    const Json json = Json::parse(text);
    checkHeading(json);
    // Drops the sections of an earlier level, which push_back() would otherwise leave in front.
    RM = {};
    for (const Json& section : json["sections"].items())
        RM.sections.push_back(readSection(section));
    require(!RM.sections.empty(), "it has no sections");
    // Not the document's own number. The value is a float that _PlayButtonMethod() truncates, so
    // 1.9 gives one heart and anything below 1 would give none.
    const float lives = scoreRules().limiter.lives;
    require(lives >= 1 && lives <= mostObjects, "it gives no lives, or far too many");
}

} // namespace tolvan::refinement
