/*
 * Turns the level's document into the scene's shared state. `onActivate` requests it by the saved
 * id, `onReply` sorts out an empty reply, and `ExtractStartPageJson` fills `GSPM`, `GameJson` and
 * `m_CR` before it raises the theme and starts the menu's `_JsonIsDowanloded`. The first-run scene
 * skips the request and comes in through `_OfflineJson`, which shares `readRulesAndDialogues` with
 * the other path.
 */
#include "frame/level/extract_game_start_page.h"

#include "engine/base/log.h"
#include "engine/storage/settings.h"
#include "frame/dialogue/dialogue_system.h"
#include "frame/end/data_to_be_sent.h"
#include "frame/level/menu_controller.h"
#include "services/api_helper.h"
#include "services/constant_helper.h"
#include "services/json_helper.h"
#include "services/no_internet.h"

namespace tolvan {
namespace {

using Keys = GameStartPageModal;

// Both paths check this before they write anything, so an error reply leaves the details as they
// were.
bool isLevelDocument(const Json& json) {
    return !json.has("Error") && json[Keys::GAME_HOLDER_DETAIL].isObject();
}

void readLevelRecord(const Json& details, Games& level) {
    using Names = HomePageModal;
    // A missing text key leaves its field as it was, as the pointer is written only when `has`
    // finds the key.
    for (const auto& [key, field] : {std::pair{Names::NAME, &level.name},
                                     {Names::SLUG, &level.slug},
                                     {Names::TITLE, &level.title},
                                     {Names::SUB_TITLE, &level.sub_title},
                                     {Names::SEQUENCE, &level.sequence},
                                     {Names::PRACTICE_MODE, &level.practice_mode},
                                     {Names::NATURAL_EFFECT, &level.nature_effect},
                                     {Names::CHAPTER_SEQUENCE, &level.chapter_sequence},
                                     {Names::BACKGROUND_AREA, &level.background_area},
                                     {Names::IMAGE_URL, &level.image_url}})
        if (details.has(key))
            *field = details[key].text();
    readJson(details[Names::ID], level.id);
    readJson(details[Names::STARCOUNT], level.star_count);
    readJson(details[Names::ENABLED], level.enabled);
    readJson(details[Names::GAME], level.game);
    readJson(details[Names::SCORE_SMALL], level.score_small);
}

} // namespace

void ExtractGameStartPage::onActivate() {
    if (m_introduction)
        return;
    GameId = settings().getInt(settingsKey::gameId);
    log::debug("Game id : {}", GameId);
    DownloadHomePageData();
}

void ExtractGameStartPage::DownloadHomePageData() {
    const std::string GameLink = format("game/{}/level_details", GameId);
    start(ApiHelper::CallGetAPI(GameLink, [this](const std::string& body) { onReply(body); }));
}

void ExtractGameStartPage::onReply(const std::string& body) {
    // An empty body is taken as no connection; anything else is parsed, and closes the panel even
    // if the level is then refused.
    if (body.empty()) {
        log::debug("No InternetConnection");
        MenuController::Instance->refuseLevel();
        NoInternet::Instance->_ActiveNoInternetPanel();
        return;
    }
    ExtractStartPageJson(Json::parse(body));
    NoInternet::Instance->_DeActiveNoInternetPanel();
}

void ExtractGameStartPage::ExtractStartPageJson(const Json& json) {
    if (!isLevelDocument(json))
        return MenuController::Instance->refuseLevel();

    const Json& details = json[Keys::GAME_HOLDER_DETAIL];
    readLevelRecord(details, GSPM.game);
    // `GSPM` outlives a reading, so without this a second one would append to the old list.
    GSPM.benefits.clear();
    for (const Json& benefit : details[Keys::BENEFITS].items())
        GSPM.benefits.push_back(benefit.text());
    readJson(details[Keys::SCORE], GSPM.score);
    // Printed back to text, since the content's shape is the game's own; without the key the
    // earlier text stays.
    if (details.has(Keys::QUESTION_INPUT))
        GameJson = details[Keys::QUESTION_INPUT].print();
    readJson(details[Keys::QUESTION_INPUT][Keys::CONTENTREPORT], m_CR);
    readRulesAndDialogues(details, false);
    GSPM.final_victory_cards =
        JsonHelper::getJsonArray<VictoryCardModel>(details[Keys::SUCCESSVICTORYCARDS].print());

    // `GSPM` must be complete here, because the menu receives it in the next call.
    _OnThemeChangeMethod(GSPM.game.background_area, GSPM.game.practice_mode);
    start(MenuController::Instance->_JsonIsDowanloded(GSPM));
    DataToBeSent::Instance->endGameData.game_id = GameId;
}

void ExtractGameStartPage::_OfflineJson(const Json& json) {
    // Any other document is passed over in silence, and the score rules stay as they are.
    if (isLevelDocument(json))
        readRulesAndDialogues(json[Keys::GAME_HOLDER_DETAIL], true);
}

void ExtractGameStartPage::readRulesAndDialogues(const Json& details, bool offline) {
    readJson(details[Keys::SCORE_ALGO], GSPM.score_algo);
    readJson(details[Keys::INTRODIALOGES], GSPM.intro_character_discussion);
    readJson(details[Keys::FAILDIALOGES], GSPM.fail_character_discussion);
    readJson(details[Keys::SUCCESSDIALOGES], GSPM.success_character_discussion);

    DialogueSystem& dialogue = DialogueSystem::Instance;
    dialogue.offline = offline;
    dialogue.game_level_id = truncate(details[Keys::GAME_LEVEL_ID].number());
    // Must follow the reading of the dialogues above, or the previous intro would be handed over.
    dialogue.m_dialogues = GSPM.intro_character_discussion;
}

} // namespace tolvan
