/*
 * Builds the level map from the model that LevelJson has stored, and handles its pop-ups.
 * Activation starts a counter that fills the loading bar to 49%; _GenratePages then adds the pages
 * with short pauses, announces the end, starts the map controller and lets finishLoading run the
 * bar to 100%. A level's pop-up saves the chosen level to the settings and remembers its scene for
 * the play button. All pop-ups open and shut through popOpen and popShut, which rely on scales of
 * 0 between uses.
 */
#include "home/leval_map_genrator.h"

#include "engine/base/format.h"
#include "engine/storage/settings.h"
#include "engine/telemetry/telemetry.h"
#include "engine/tween/tween.h"
#include "home/gameui_manager.h"
#include "home/map_controller.h"
#include "home/map_layout.h"
#include "services/constant_helper.h"
#include "services/services.h"
#include "services/sound_manager.h"

namespace tolvan {
namespace {

// Seconds waited between pages, so that frames can be drawn and the loading bar can move while the
// map is built.
constexpr float buildPause = 0.1f;

void sendButtonClickEvent(std::string_view button_type) {
    analytics().send("map_button_click", {{"button_type", button_type}, {"payload", ""}});
}

// Both arguments are ints and would swap unnoticed: first the number shown on the map, then the
// server's id.
void sendLevelButtonClickEvent(int level_number, int level_id) {
    analytics().send("level_button_click", {{"level_id", level_id}, {"level_number", level_number}});
}

/// The body grows, and then its buttons spring up.
void popOpen(Object& panel, Object& body, std::vector<Ref<Button>> buttons) {
    panel.setActive(true);
    // The buttons are captured by value, because the callback runs half a second later, when the
    // parameters are gone.
    tween::scale(body, 1, 0.5f, {.then = [buttons] {
                     for (Button& button : buttons)
                         tween::scale(button.object(), 1, 0.3f, {.ease = Ease::OutBack});
                 }});
}

void popShut(Ref<Object> panel, Object& body, std::vector<Ref<Button>> buttons) {
    // Stops a growth that is still running, so that two tweens do not pull the same scale in
    // different directions.
    tween::killAll(body);
    tween::scale(body, 0, 0.2f, {.then = [panel, buttons] {
                     SoundManager::Instance->_PlayOneShotClip(SoundManager::Instance->m_uiclosepopup, 1);
                     panel->setActive(false);
                     for (Button& button : buttons) {
                         // A button may still be springing up, and that tween would write over the
                         // 0 set next. From 0 the button can spring up again at the next opening.
                         tween::killAll(button.object());
                         button.object().scaled(0);
                     }
                 }});
}

} // namespace

void LevalMapGenrator::onCreate() {
    claim(Instance, *this);
    // The sprites set in the scene are the unearned crowns. They are kept before showCrowns
    // replaces them for the first time.
    m_ComCrown1 = m_Crown1->sprite;
    m_ComCrown2 = m_Crown2->sprite;
    m_ComCrown3 = m_Crown3->sprite;
    SoundManager::Instance->m_loopedaudiosource->stop();
}

void LevalMapGenrator::onActivate() {
    // The 50 steps from 0 to 49 take about 2 seconds. If building takes longer, the bar waits at
    // 49%.
    openingCounter_ = start(countUp(0, 49, 0.04f));
    // The number is static and outlives the scene, so each new map has to start again from 1.
    m_mylevelno = 1;
    listen(m_playbutton->onClick, &LevalMapGenrator::_OnPlayBUtton);
    listen(m_closebutton->onClick, &LevalMapGenrator::_OnCloseButton);
    listen(m_LogOutbutton->onClick, &LevalMapGenrator::_OnLogOutButton);
    listen(m_Okbutton->onClick, &LevalMapGenrator::_OnOkButton);
    listen(m_Logoutclosebutton->onClick, &LevalMapGenrator::_OnLogoutcloseButton);
    listen(m_Explorebutton->onClick, &LevalMapGenrator::_OnExploreButton);
    listen(m_ExploreClosebutton->onClick, &LevalMapGenrator::_OnExplorecloseButton);
    listen(m_Resumebutton->onClick, &LevalMapGenrator::_OnExplorecloseButton);
}

Task LevalMapGenrator::_GenratePages() {
    // This is a reference into LevelJson and is used across the pauses, so HPM must not be
    // replaced until the last page is built.
    const HomePageModal& model = m_leveldata->HPM;
    m_ExploreUsername->setText("Hi " + model.username);
    // Set before the first page is created, so that code run by Create() already sees the current
    // level's id.
    CurrentLevelNumber = model.current_level.level_id;
    for (const Chapters& chapter : model.chapters) {
        co_await seconds(buildPause);
        for (const std::vector<Games>& activities : splitIntoPages(chapter.activities)) {
            _ActivatePageAndGenarteButtons(activities);
            co_await seconds(buildPause);
        }
    }
    co_await seconds(buildPause);
    _LevelGenratedFillData.raise();
    mapController->activeButton = CurrentLevel;
    mapController->StartMapController();
    // Started, not awaited: the explore panel can open while the bar is still running to 100%.
    start(finishLoading());
    _openExplorePanel();
}

void LevalMapGenrator::_ActivatePageAndGenarteButtons(const std::vector<Games>& m_gamesarray) {
    Biome& page = mapController->addPage();
    // The page gets its activities before Create(), which takes no arguments.
    page.activities = m_gamesarray;
    page.Create();
}

Task LevalMapGenrator::countUp(int from, int to, float secondsPerStep) {
    for (int percent = from; percent <= to; ++percent) {
        m_percentage->setText(format("{}%", percent));
        m_loaderImage->fillAmount = percent / 100.f;
        co_await seconds(secondsPerStep);
    }
}

Task LevalMapGenrator::finishLoading() {
    // Two counters writing at once would make the bar flicker between them.
    openingCounter_.stop();
    // The 51 steps take about one second, and the overlay is removed only after its fade.
    co_await countUp(50, 100, 0.02f);
    co_await tween::fade(m_loadingpage->get<CanvasGroup>(), 0, 0.1f);
    m_loadingpage->setActive(false);
}

// A tap while a pop-up is open is still counted in the analytics, but changes neither the settings
// nor the pop-up.
void LevalMapGenrator::_OpenLeveLevelPopup(const Games& m_mygamedata, int m_levelnumber) {
    sendLevelButtonClickEvent(m_levelnumber, m_mygamedata.id);
    if (std::exchange(m_popupbool, true))
        return;
    settings().setString(settingsKey::themeName, m_mygamedata.background_area);
    settings().setString(settingsKey::gameModeName, m_mygamedata.practice_mode);
    settings().setInt(settingsKey::gameId, m_mygamedata.id);
    settings().setInt(settingsKey::levelNo, m_levelnumber);
    settings().save();
    m_levelno->setText(format("Level {}", m_levelnumber));
    m_levelname->setText(m_mygamedata.title);
    popOpen(m_leveldescriptionpanel, m_levelpopup, {m_playbutton, m_closebutton});
    // A count above 3 leaves the crowns as they are.
    if (m_mygamedata.star_count <= 3)
        showCrowns(m_mygamedata.star_count);
    m_scenename = m_mygamedata.game.slug;
}

// Sets all three crowns each time, so nothing remains of the level before. With 2 earned, the
// first two show the winning sprite and the third the unearned one.
void LevalMapGenrator::showCrowns(int earned) {
    m_Crown1->sprite = earned >= 1 ? m_WinCrown1 : m_ComCrown1;
    m_Crown2->sprite = earned >= 2 ? m_WinCrown2 : m_ComCrown2;
    m_Crown3->sprite = earned >= 3 ? m_WinCrown3 : m_ComCrown3;
}

void LevalMapGenrator::_OnPlayBUtton() {
    sendButtonClickEvent("level_popup_play");
    // When the game cannot be loaded, the buttons stay usable and the pop-up can still be closed.
    if (!loadGameScene(m_scenename))
        return;
    m_playbutton->interactable = false;
    m_closebutton->interactable = false;
    SoundManager::Instance->_PlayOneShotClip(SoundManager::Instance->m_levelpopupplay, 1);
}

void LevalMapGenrator::_OnCloseButton() {
    sendButtonClickEvent("level_popup_close");
    popShut(m_leveldescriptionpanel, m_levelpopup, {m_playbutton, m_closebutton});
    showCrowns(0);
    m_popupbool = false;
}

void LevalMapGenrator::_openExplorePanel() {
    // Without a stored value the default 1 opens the panel. The 0 saved below keeps later maps
    // from opening it by themselves.
    if (settings().getInt(settingsKey::redirectToHome, 1) != 1)
        return;
    _OnExploreButton();
    settings().setInt(settingsKey::redirectToHome, 0);
    settings().save();
}

void LevalMapGenrator::_OnExploreButton() {
    sendButtonClickEvent("explore_open");
    popOpen(m_ExplorePanel, explorePopUp, {m_ExploreClosebutton});
}

void LevalMapGenrator::_OnExplorecloseButton() {
    sendButtonClickEvent("explore_close");
    popShut(m_ExplorePanel, explorePopUp, {m_ExploreClosebutton});
}

void LevalMapGenrator::_OnLogOutButton() {
    sendButtonClickEvent("logout_open");
    popOpen(m_LogoutPanel, m_LooutPopup, {m_Okbutton, m_Logoutclosebutton});
}

void LevalMapGenrator::_OnLogoutcloseButton() {
    sendButtonClickEvent("logout_close");
    popShut(m_LogoutPanel, m_LooutPopup, {m_Okbutton, m_Logoutclosebutton});
}

void LevalMapGenrator::_OnOkButton() {
    sendButtonClickEvent("logout_ok");
    deleteAllSettings();
    loadFirstRunScene();
}

} // namespace tolvan
