/*
 * Turns a level's JSON document into the list of questions that the other parts of the game read
 * through `sections()`. The frame's announcement leads to FeedDataByJson, which parses the
 * document inside `readLevelContent` and hands the tree to GetJsonData. That fills `PJM.PS`
 * section by section with the small readers, which check each value with `require` before using
 * it.
 */
#include "games/purchasing/content.h"

#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "frame/hints/hint_controller.h"
#include "frame/level/level_content.h"

namespace tolvan::purchasing {
namespace {

using Keys = PurchasingJsonMoedl;

int readId(const Json& node, std::string_view key) {
    const std::optional<int> id = parseInt(node[key].print());
    require(id.has_value(), "an id is not a plain whole number");
    return *id;
}

// A doubled backslash in the document becomes a single one, so a text holding \\frac comes out as
// \frac.
std::string readText(const Json& node, std::string_view key) {
    require(node.has(key), format("a \"{}\" is missing", key));
    return replaceAll(node[key].text(), R"(\\)", R"(\)");
}

// An empty list is refused, so a loaded level has a first question and each question has an
// option. The reference points into the tree, which must outlive the caller's loop.
const std::vector<Json>& readList(const Json& node, std::string_view key) {
    const Json& list = node[key];
    require(list.isArray() && list.size() > 0 && list.size() <= mostObjects,
            format("it has no {}, or far too many", key));
    return list.items();
}

PurchasingOptions readOption(const Json& node) {
    // A missing flag counts as wrong, but one that is present must be a real boolean.
    require(!node.has(Keys::RIGHTANSWER) || node[Keys::RIGHTANSWER].isBoolean(),
            "an option is neither right nor wrong");
    return {readId(node, Keys::OPTIONID), readText(node, Keys::ANSWER),
            node[Keys::RIGHTANSWER].boolean().value_or(false)};
}

PurchasingQuestions readQuestion(const Json& node) {
    PurchasingQuestions question;
    question.id = readId(node, Keys::ID);
    question.question = readText(node, Keys::QUESTIONS);
    question.audio_url = node[Keys::AUDIO_URL].string();
    question.title = readText(node, Keys::TITLE);
    question.mode = readText(node, Keys::MODE);
    question.hint_structure = HintController::parseJsonObject(node);
    for (const Json& option : readList(node, Keys::OPTIONS))
        question.m_PurchasingOptionList.push_back(readOption(option));
    return question;
}

} // namespace

void PurchasingJson::onActivate() {
    listen(ExtractGameStartPage::_OnJsonDowanLodAssingData, &PurchasingJson::FeedDataByJson);
}

void PurchasingJson::FeedDataByJson() {
    readLevelContent([this] { GetJsonData(Json::parse(ExtractGameStartPage::Instance->GameJson)); });
}

void PurchasingJson::GetJsonData(const Json& tree) {
    m_GameID = readId(tree, Keys::GAMEID);
    require(tree.has(Keys::GAMENAME), "it has no title");
    // FillObjectTimer divides by this time, so zero is refused before play.
    require(scoreRules().limiter.time.per_game > 0, "it allows no time");
    PJM.PS.clear();
    for (const Json& section : readList(tree, Keys::SECTIONS))
        PJM.PS.push_back({readQuestion(section)});
}

} // namespace tolvan::purchasing
