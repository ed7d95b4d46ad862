/*
 * Shows and hides the panel for a request that failed, and builds its objects. A failure comes in
 * through one of the two _Active methods, passes its words to say and ends in reveal, which fades
 * the sheet in. The flag serverError_ remembers that the words on show are the server's, so that a
 * later report of a lost connection does not replace them. Both buttons hide the panel before they
 * do anything else, and hiding resets the flag, the fade and the alpha together.
 */
#include "services/no_internet.h"

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/storage/settings.h"
#include "engine/ui/widgets.h"
#include "services/android_back_button.h"
#include "services/constant_helper.h"
#include "services/layers.h"

namespace tolvan {
namespace {

constexpr const char* noConnectionTitle = "No connection";
constexpr const char* noConnectionMessage =
    "We can't reach the internet.\nCheck your connection and try again.";
constexpr const char* serverErrorTitle = "Something went wrong";

} // namespace

void NoInternet::onCreate() {
    // When Instance already refers to another panel, this one removes its own object.
    if (Instance.get() != this)
        object().destroy();
}

void NoInternet::onAppQuit() {
    settings().setString(ConstantHelper::PANEL, "Training");
}

void NoInternet::_ActiveNoInternetPanel() {
    log::debug("No InterNet");
    // Another request of the same page may fail for the reason that the server has already given.
    if (!m_NoInternetConnection->active() || !serverError_)
        say(noConnectionTitle, noConnectionMessage);
    // Runs even when the text was left alone, so the panel is shown whichever branch was taken.
    reveal();
}

void NoInternet::_ActiveErrorPanel(const std::string& error) {
    if (error.empty())
        return _ActiveNoInternetPanel();
    log::debug("The server refused a request");
    say(serverErrorTitle, error);
    // Must follow say, which clears the flag. In the other order the server's text would be open
    // to replacement by the next lost connection.
    serverError_ = true;
    reveal();
}

void NoInternet::say(std::string title, std::string message) {
    serverError_ = false;
    m_title->setText(std::move(title));
    m_message->setText(std::move(message));
}

void NoInternet::reveal() {
    m_NoInternetConnection->setActive(true);
    // Ends the fade of an earlier call, so that two do not drive the same alpha.
    fade_.kill();
    fade_ = tween::fade(m_NoInternetConnection->get<CanvasGroup>(), 1, 0.5f);
}

void NoInternet::_DeActiveNoInternetPanel() {
    serverError_ = false;
    // A fade still running would raise the alpha again after it is set to 0 below.
    fade_.kill();
    m_NoInternetConnection->setActive(false);
    m_NoInternetConnection->get<CanvasGroup>().alpha = 0;
}

void NoInternet::QuiteMethod() {
    _DeActiveNoInternetPanel();
    scene().reload();
}

void NoInternet::close() {
    _DeActiveNoInternetPanel();
    if (AndroidBackButton::Instance)
        AndroidBackButton::Instance->goBack();
    else
        onClosed.raise();
}

NoInternet& addNoInternet(Object& parent) {
    Object& root = addCanvas(parent, "connection");
    NoInternet& panel = root.add<NoInternet>();
    // Only this child is switched on and off. The component sits on the root, which stays as it is
    // while the panel is hidden.
    Object& sheet = root.addChild("no_internet").inactive();
    ui::sheet(sheet, layer::overlay).alpha = 0;
    panel.m_NoInternetConnection = sheet;

    Object& card = sheet.addChild("card").sized(880, 980);
    ui::panel(card);
    ui::image(card.addChild("picture").at(0, 220), "services/no_connection");
    panel.m_title =
        ui::label(card.addChild("title").at(0, -30).sized(760, 100), noConnectionTitle, ui::heading);
    panel.m_message =
        ui::label(card.addChild("message").at(0, -145).sized(740, 130), noConnectionMessage, ui::caption);

    panel.m_retry =
        ui::button(card.addChild("retry").at(0, -330).sized(480, 150), "Retry", theme::green, "replay");
    panel.m_retry->onClick.add(panel, &NoInternet::QuiteMethod);
    ui::iconButton(card.addChild("close").anchored(anchor::topRight).at(-44, -44), "close", theme::red)
        .onClick.add(panel, &NoInternet::close);
    return panel;
}

} // namespace tolvan
