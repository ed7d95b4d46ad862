/*
 * Fills the profile sheet and logs the user out. The profile is requested when the home page's
 * data has loaded, not when the sheet opens.
 */
#include "account/profile_script.h"

#include "account/sheets.h"
#include "engine/storage/credentials.h"
#include "home/extract_home_page_json.h"
#include "home/gameui_manager.h"
#include "services/api_helper.h"
#include "services/constant_helper.h"
#include "services/services.h"

namespace tolvan {

void ProfileScript::onActivate() {
    listen(ExtractHomePageJson::_OnHomePageDataLoad, &ProfileScript::LoadProfile);
    listen(m_btnLogOut->onClick, &ProfileScript::btnLogOut);
}

void ProfileScript::LoadProfile() {
    start(ApiHelper::downloadAPIDataAuth(ApiHelper::ME,
                                         [this](const std::string& json) { ExtractMeData(json); }));
}

void ProfileScript::ExtractMeData(const std::string& json) {
    // An answer without a user leaves the texts as they were.
    if (const Json user = Json::parse(json)["user"]; user.isObject())
        show(fromJson<Modals::user>(user));
}

void ProfileScript::show(const Modals::user& user) {
    m_first_name->setText(user.first_name);
    m_last_name->setText(user.last_name);
    m_Email_id->setText(user.email);
    m_Gender->setText(user.sex);
    m_standard->setText(user.standard.name);
}

void ProfileScript::btnLogOut() {
    // The e-mail is taken from the sheet's own text, as ExtractMeData last showed it.
    const Modals::LoginUploadModal body{m_Email_id->text(), credentials().read(ConstantHelper::PASSWORD)};
    start(ApiHelper::downloadAPIDataAuthWithPerameter(
        ApiHelper::LOGOUT, toJson(body).print(),
        [this](const std::string& json) { ExtractLogOutData(json); }));
}

void ProfileScript::ExtractLogOutData(const std::string& json) {
    // Anything but a true "success" changes nothing here, so the user stays logged in.
    if (Json::parse(json)["success"].boolean() != true)
        return shakeSheet(sheet);
    deleteAllSettings();
    // An empty user blanks the texts, so the next account does not see the previous one's details.
    show({});
    sheet->setActive(false);
    GameuiManager::Instance->SetHomeScreen();
}

} // namespace tolvan
