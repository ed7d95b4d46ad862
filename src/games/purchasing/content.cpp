#include "games/purchasing/content.h"

#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "frame/hints/hint_controller.h"
#include "frame/level/level_content.h"

namespace tolvan::purchasing {
namespace {

int readId(const Json& node) {
    const std::optional<int> id = parseInt(node["id"].print());
    require(id.has_value(), "an id is not a plain whole number");
    return *id;
}

std::string readText(const Json& node, std::string_view key) {
    require(node.has(key), format("a \"{}\" is missing", key));
    return replaceAll(node[key].text(), R"(\\)", R"(\)");
}

const std::vector<Json>& readList(const Json& node, std::string_view key) {
    const Json& list = node[key];
    require(list.isArray() && list.size() > 0 && list.size() <= mostObjects,
            format("it has no {}, or far too many", key));
    return list.items();
}

PurchasingOptions readOption(const Json& node) {
    require(!node.has("correct") || node["correct"].isBoolean(), "an option is neither right nor wrong");
    return {readId(node), readText(node, "answer"), node["correct"].boolean().value_or(false)};
}

PurchasingQuestions readQuestion(const Json& node) {
    PurchasingQuestions question;
    question.id = readId(node);
    question.question = readText(node, "question");
    question.audio_url = node["audio_url"].string();
    question.title = readText(node, "title");
    question.mode = readText(node, "mode");
    question.hint_structure = HintController::parseJsonObject(node);
    for (const Json& option : readList(node, "options"))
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
    m_GameID = readId(tree);
    require(tree.has("title"), "it has no title");
    require(scoreRules().limiter.time.per_game > 0, "it allows no time");
    PJM.PS.clear();
    for (const Json& section : readList(tree, "sections"))
        PJM.PS.push_back({readQuestion(section)});
}

} // namespace tolvan::purchasing
