/*
 * Asks the server for the home document and acts on the kind of answer. An empty answer opens the
 * no-connection panel, a readable document fills the activities page and raises the load event,
 * and an error leads to the user form, the sign-in check or a panel with the server's text. After
 * a success it is the activities page that has the overlay closed, once its tiles are placed.
 */
#include "home/extract_home_page_json.h"

#include "account/fill_user_form_script.h"
#include "engine/storage/settings.h"
#include "engine/tween/tween.h"
#include "home/activities_script.h"
#include "home/gameui_manager.h"
#include "home/home_document.h"
#include "services/api_helper.h"
#include "services/constant_helper.h"
#include "services/loading_screen.h"
#include "services/no_internet.h"

namespace tolvan {

// Without a token nothing is requested, and GameuiManager::SetHomeScreen shows the sign-up page.
void ExtractHomePageJson::onActivate() {
    if (settings().has(ConstantHelper::AUTH_TOKEN))
        LoadHomePageData();
}

void ExtractHomePageJson::LoadHomePageData() {
    // Also drops a closing task left from an earlier answer, which could otherwise hide the
    // overlay that is about to open.
    stopAllTasks();
    LoadingPage->setActive(true);
    tween::fade(LoadingPage->get<CanvasGroup>(), 1, 0.3f);
    start(ApiHelper::downloadAPIDataAuth(ApiHelper::HOMEPAGE,
                                         [this](const std::string& text) { onAnswer(text); }));
}

void ExtractHomePageJson::onAnswer(const std::string& text) {
    if (text.empty())
        return giveUpAfter(0);
    // Any text counts as a connection, even if it turns out to hold an error.
    NoInternet::Instance->_DeActiveNoInternetPanel();
    const Json document = Json::parse(text);
    // The order matters: the missing standard has its own page, so it is picked out first, and the
    // server's text is shown only if the sign-in check does not claim the error.
    if (!document.has("error"))
        ExtractHomePageData(document);
    else if (document["error_type"].text() == "standard_not_set")
        askForStandard();
    else if (!ApiHelper::checkForAuthError(text))
        refusedWith(document["error"].string());
}

void ExtractHomePageJson::ExtractHomePageData(const Json& document) {
    std::optional<HomePageModal> model = readHomeDocument(document, Reading::Home);
    if (!model)
        return giveUpAfter(1);
    settings().setString(FillUserFormScript::savedFormKey, "");
    // Set before anyone is told, because listeners and the tiles' level numbering read it.
    HPM = std::move(*model);
    loaded_ = true;
    ActivitiesScript::Instance->SetActivitesScreenUI(HPM);
    OnDownloadDataDone();
}

void ExtractHomePageJson::askForStandard() {
    closeOverlayAfter(2);
    GameuiManager& pages = GameuiManager::Instance;
    pages.FillUserFormPage->setActive(true);
    pages.LoginPage->setActive(false);
    pages.SignUpPage->setActive(false);
    pages.ActivateDesieredPanel("");
    if (const std::string saved = settings().getString(FillUserFormScript::savedFormKey); !saved.empty())
        FillUserFormScript::Instance->CallApiForFillData(saved);
}

void ExtractHomePageJson::giveUpAfter(float seconds) {
    closeOverlayAfter(seconds);
    NoInternet::Instance->_ActiveNoInternetPanel();
}

void ExtractHomePageJson::refusedWith(const std::string& error) {
    closeOverlayAfter(0);
    NoInternet::Instance->_ActiveErrorPanel(error);
}

void ExtractHomePageJson::closeOverlayAfter(float seconds) {
    start(LoadingPage->get<LoadingScreen>()._DisablePanelWithGivenTime(seconds));
}

} // namespace tolvan
