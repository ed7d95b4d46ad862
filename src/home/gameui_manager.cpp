/*
 * Switches the home scene between the sign-up and login pages, for a player without a token, and
 * the tabbed panels for one who has it. The settings keep the name of the last panel:
 * ActivateDesieredPanel writes it, and SetHomeScreen reads it on activation and after each loaded
 * home document. The menu toggle keeps its state here and reaches the tiles through two events.
 */
#include "home/gameui_manager.h"

#include "engine/base/format.h"
#include "engine/scene/scene.h"
#include "engine/storage/settings.h"
#include "engine/tween/tween.h"
#include "home/extract_home_page_json.h"
#include "home/training_record.h"
#include "home/training_script.h"
#include "services/constant_helper.h"
#include "services/no_internet.h"

namespace tolvan {

void GameuiManager::onCreate() {
    Instance = *this;
    m_LogInButton->onClick.add(*this, &GameuiManager::_OnLoginbutton);
}

void GameuiManager::onActivate() {
    listen(ExtractHomePageJson::_OnHomePageDataLoad, &GameuiManager::SetHomeScreen);
    if (NoInternet::Instance)
        listen(NoInternet::Instance->onClosed, &GameuiManager::offerRetry);
    // Called directly as well, because a player without a token sets off no load on activation,
    // and so no event.
    SetHomeScreen();
}

void GameuiManager::offerRetry() {
    if (!settings().has(ConstantHelper::AUTH_TOKEN))
        return;
    ActivateDesieredPanel(trainingPanel);
    for (Object& page : m_AllPages)
        if (page.name == trainingPanel)
            page.get<TrainingScript>().offerRetry();
}

// Ignores its flag and leaves the visible page alone. Only the stored name changes, so the next
// SetHomeScreen opens the training panel.
void GameuiManager::onAppPause(bool) {
    settings().setString(ConstantHelper::PANEL, trainingPanel);
}

void GameuiManager::SetHomeScreen() {
    const std::string panel = settings().getString(ConstantHelper::PANEL);
    if (!settings().has(ConstantHelper::AUTH_TOKEN)) {
        ActivateDesieredPanel("");
        LoginPage->setActive(false);
        SignUpPage->setActive(true);
    } else if (panel == activitiesPanel) {
        LoginPage->setActive(false);
        SignUpPage->setActive(false);
        showToggle(false);
        ActivateDesieredPanel(activitiesPanel);
    } else if (panel == trainingPanel) {
        ActivateDesieredPanel(trainingPanel);
    } else {
        // This starts a load whose event calls SetHomeScreen again. By then OpenHomeScreen has
        // stored the training panel's name, so the branch above is taken and no second load
        // follows. That needs a page of that name in m_AllPages.
        OpenHomeScreen();
    }
}

void GameuiManager::OpenHomeScreen() {
    if (ExtractHomePageJson::Instance)
        ExtractHomePageJson::Instance->LoadHomePageData();
    for (Object& page : {LoginPage, SignUpPage, FillUserFormPage}) {
        page.get<CanvasGroup>().alpha = 0;
        page.setActive(false);
    }
    showToggle(false);
    ActivateDesieredPanel(trainingPanel);
}

// A name that no page bears hides all the pages and the home view, but leaves the stored name
// untouched.
void GameuiManager::ActivateDesieredPanel(std::string_view PanelName) {
    bool found = false;
    for (Object& page : m_AllPages) {
        page.setActive(page.name == PanelName);
        found |= page.active();
    }
    if (found)
        settings().setString(ConstantHelper::PANEL, PanelName);
    homeView->setActive(found);

    // A tab belongs to the panel whose name its object bears, so the two names must be kept equal.
    for (Button& tab : m_Buttons) {
        const bool chosen = tab.object().name == PanelName;
        if (chosen) {
            Compare(tab);
            RippleEffectMethod(tab.object().worldPosition());
        }
        tween::scale(tab.object(), chosen ? 1.f : 0.9f, 0.1f);
    }
}

// Compares addresses, so the argument must be an element that m_Buttons refers to; a copy would
// leave every tab in the default colour.
void GameuiManager::Compare(const Button& m_b) {
    for (Button& tab : m_Buttons) {
        const Color color = &tab == &m_b ? m_highLightedColor : m_DefalutColor;
        tab.object().child("icon").get<Image>().color = color;
        tab.object().child("label").get<Text>().color = color;
    }
}

// The ripple grows and appears within 0.2 seconds. From 0.3 it shrinks, gone by 0.4, while its
// fade runs on to 0.5.
void GameuiManager::RippleEffectMethod(Vec3 pos) {
    Object& ripple = m_RippleEffct->object();
    ripple.setWorldPosition(pos);
    tween::scale(ripple, 1, 0.2f);
    tween::fade(*m_RippleEffct, 0.2f, 0.2f);
    tween::scale(ripple, 0, 0.1f, {.delay = 0.3f});
    tween::fade(*m_RippleEffct, 0, 0.2f, {.delay = 0.3f});
}

void GameuiManager::btnToggle() {
    showToggle(!isbtnToggle);
    // Reads the state that showToggle has just flipped, so opening plays the start animation.
    isbtnToggle ? _OnStartAnimMethod() : _OnStopAnimMethod();
}

// Raises no event, so pages that reset the toggle through it do not set the tiles moving.
void GameuiManager::showToggle(bool open) {
    isbtnToggle = open;
    imgToggleOpne->setActive(open);
    imgToggleClose->setActive(!open);
}

void GameuiManager::_OnLoginbutton() {
    LoginPage->setActive(true);
    SignUpPage->setActive(false);
}

void GameuiManager::OpenOtpPage() {
    OTPPanel->setActive(true);
}

void GameuiManager::OpenValidationPanal(std::string_view content) {
    ValidationPanal->setActive(true);
    txtcontent->setText(std::string(content));
}

// The child goes in unquoted and must itself be valid JSON: user and {"id":3} give
// {"user":{"id":3}}. The doubled braces are how format writes a single one.
std::string GameuiManager::CreateJson(std::string_view ParentObject, std::string_view ChildObject) {
    if (ParentObject.empty())
        return std::string(ChildObject);
    return format("{{\"{}\":{}}}", ParentObject, ChildObject);
}

// The slug doubles as the scene's name. When there is no such scene, the player stays on the page
// and sees the message, which needs a living GameuiManager.
bool loadGameScene(std::string_view slug) {
    if (scene().has(slug))
        return scene().load(slug);
    GameuiManager::Instance->OpenValidationPanal(
        "This game is not in your app yet. Please pick another level.");
    return false;
}

} // namespace tolvan
