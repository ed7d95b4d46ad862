/*
 * Requests the map's document and hands it on to the map builder. The answer is parsed, read into
 * HPM, and only then is the building started; an answer that fails takes the loading page away and
 * opens the error panel instead.
 */
#include "home/level_json.h"

#include "account/fill_user_form_script.h"
#include "engine/base/format.h"
#include "engine/storage/settings.h"
#include "home/home_document.h"
#include "home/leval_map_genrator.h"
#include "services/api_helper.h"
#include "services/constant_helper.h"
#include "services/no_internet.h"

namespace tolvan {

void LevelJson::_LoadHomePageJson() {
    std::string path = ApiHelper::HOMEPAGE;
    if (settings().has(settingsKey::topicId)) {
        path += format("?topic_id={}", settings().getInt(settingsKey::topicId));
        // A topic counts for one request: with 7 stored, this path ends in "?topic_id=7", and the
        // next one has no topic.
        settings().remove(settingsKey::topicId);
        settings().save();
    }
    start(ApiHelper::CallGetAPI(path, [this](const std::string& text) {
        settings().setString(settingsKey::downloadedMap, text);
        const Json document = Json::parse(text);
        // _ExtractJson must come last, because its success already starts the building.
        if (text.empty() || document.has("error") || !_ExtractJson(document)) {
            m_mapgenrator->m_loadingpage->setActive(false);
            NoInternet::Instance->_ActiveErrorPanel(document["error"].string());
        }
    }));
}

bool LevelJson::_ExtractJson(const Json& document) {
    std::optional<HomePageModal> model = readHomeDocument(document, Reading::Map);
    if (!model)
        return false;
    settings().setString(FillUserFormScript::savedFormKey, "");
    // _GenratePages reads HPM, so the model has to be in place before the building starts.
    HPM = std::move(*model);
    m_mapgenrator->_StartGenratingLevels();
    return true;
}

} // namespace tolvan
