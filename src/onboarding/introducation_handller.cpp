/*
 * Leads a new user from an offline demo through sign-up by phone to the main scene; a user whose
 * first run is finished goes there at once. stageDemo fills the demo level and then connects the
 * buttons. CallRegisterAPI sends the phone number, and its success opens the code panel, where a
 * confirmed code ends the first run. Both requests are coroutines that wait for their reply and
 * report the outcome to analytics.
 */
#include "onboarding/introducation_handller.h"

#include "account/phone_requests.h"
#include "account/sheets.h"
#include "engine/base/log.h"
#include "engine/base/resources.h"
#include "engine/base/strings.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/storage/settings.h"
#include "engine/telemetry/telemetry.h"
#include "frame/level/extract_game_start_page.h"
#include "frame/level/menu_controller.h"
#include "games/conversion/content.h"
#include "services/api_helper.h"
#include "services/constant_helper.h"
#include "services/redaction.h"
#include "services/scene_names.h"
#include "services/services.h"
#include "services/social_events.h"

namespace tolvan {
namespace {

constexpr const char* pushIdKey = settingsKey::pushPlayerId;
constexpr const char* enterOtp = "Please Enter an OTP that is sent to your mobile number.";

void InitCallback() {
    if (social().initialized())
        social().activateApp();
    else
        log::warning("the social service could not be started");
}

// The id is kept in settings because it arrives on its own time; CallVerifyOTP sends it with the
// code if it is there by then.
void PushSubscriptionObserver(const std::string& userId) {
    settings().setString(pushIdKey, userId);
    settings().save();
}

void goToMain() {
    settings().setInt(settingsKey::redirectToHome, 1);
    settings().save();
    scene().load(sceneName::main);
}

void sendRegistrationClickEvent() {
    analytics().send("register_click");
    social().sendAppEvent("register_click");
}

void sendRegistrationSuccessEvent() {
    analytics().send("register_API_success");
}

// The body goes through withoutSecrets before it is sent to analytics, as a reply to a sign-up can
// hold account data.
void sendRegistrationErrorEvent(const std::string& body) {
    analytics().send("register_API_error", {{"error", withoutSecrets(body)}});
}

void sendOtpClickEvent() {
    analytics().send("otp_click");
}

void sendOtpSuccessEvent(const std::string& body) {
    analytics().send("otp_API_success", {{"_response", withoutSecrets(body)}});
    social().sendAppEvent(socialEvent::completedRegistration);
}

void sendOtpErrorEvent(const std::string& body) {
    analytics().send("otp_API_error", {{"error", withoutSecrets(body)}});
}

bool failed(const HttpTransfer& reply) {
    return reply.networkError() || reply.httpError();
}

} // namespace

// Undoes one step at a time: the code panel and the try panel both lead to the register panel, and
// from there MenuController takes over. m_trypanel may be unset, hence its extra test.
void IntroducationHandller::goBack() {
    if (m_otppanel->active())
        return _BackButton();
    if (m_trypanel && m_trypanel->active())
        return _OpenSignUp();
    if (m_registerpanel->active()) {
        // The server refuses a token whose code was never confirmed, which would lead back to the demo.
        settings().remove(ConstantHelper::AUTH_TOKEN);
        ApiHelper::resetToken();
    }
    MenuController::Instance->goBack();
}

void IntroducationHandller::_OpenSignUp() {
    m_trypanel->setActive(false);
    m_registerpanel->setActive(true);
}

void IntroducationHandller::onCreate() {
    // If the service is already running, only the activation is left. Otherwise InitCallback
    // activates it later, and the second callback stops game time while its argument is false.
    if (social().initialized())
        social().activateApp();
    else
        social().initialize(InitCallback, [](bool shown) { gameTime().scale = shown ? 1 : 0; });
}

void IntroducationHandller::onStart() {
    push().initialize({.applicationId = pushApplicationId});
    push().observeSubscription(PushSubscriptionObserver);
    push().promptForPermission(
        [](bool accepted) { log::debug("notifications {}", accepted ? "allowed" : "refused"); });
    push().sendTag("LoginState", "Onboarding");
    if (firstRunFinished())
        goToMain();
    else
        start(stageDemo());
}

Task IntroducationHandller::stageDemo() {
    co_await seconds(0.1f);
    const Json level = Json::parse(resources::text("Text/Introduction"));
    ExtractGameStartPage::Instance->_OfflineJson(level);
    conversion::ExtractJsonConversion::Instance->ExtractJson(
        level[GameStartPageModal::GAME_HOLDER_DETAIL][GameStartPageModal::QUESTION_INPUT].print());
    // Started and not awaited, so the buttons below are connected without waiting for the fade.
    start(MenuController::Instance->_FadeoutLoadingPage());

    m_register->onClick.add(*this, &IntroducationHandller::_OnRegisterButton);
    m_backbutton->onClick.add(*this, &IntroducationHandller::_BackButton);
    m_Closebutton->onClick.add(*this, &IntroducationHandller::_CloseButton);
    m_verify->onClick.add(*this, &IntroducationHandller::_VerifyButton);
}

void IntroducationHandller::_OnRegisterButton() {
    sendRegistrationClickEvent();
    m_registerData = RegisterData(m_mobileno->text());
    _RegisterUser();
}

Task IntroducationHandller::CallRegisterAPI() {
    const HttpTransfer reply = http().send(phoneSignUpRequest(m_registerData));
    co_await until([&reply] { return reply.done(); });

    const Json answer = Json::parse(reply.body());
    // The account is stored only if the request succeeded. A successful reply that holds no
    // account still goes down the error path below.
    if (!failed(reply) && storePhoneAccount(answer)) {
        sendRegistrationSuccessEvent();
        m_registerpanel->setActive(false);
        m_otppanel->setActive(true);
        co_return;
    }
    log::warning("the sign-up failed: {}", failed(reply) ? reply.error() : "the answer holds no account");
    sendRegistrationErrorEvent(reply.body());
    // Only an HTTP error with an object as its body has a message to show; a lost connection or an
    // unusable answer shakes the panel instead.
    if (reply.httpError() && answer.isObject())
        _Error(fromJson<RegisterResponseError>(answer).error);
    else
        shakeSheet(m_registerpanel);
}

void IntroducationHandller::VerifyOTP() {
    sendOtpClickEvent();
    if (trim(m_otp->text()).empty())
        _Error(enterOtp);
    else
        start(CallVerifyOTP(m_otp->text()));
}

// Takes the code by value, because the coroutine outlives the call that starts it. A missing push
// id is passed as nullopt and not as an empty string.
Task IntroducationHandller::CallVerifyOTP(std::string otp) {
    const auto pushId =
        settings().has(pushIdKey) ? std::optional(settings().getString(pushIdKey)) : std::nullopt;
    const HttpTransfer reply = http().send(otpRequest(otp, pushId));
    co_await until([&reply] { return reply.done(); });

    const Json answer = Json::parse(reply.body());
    // A failed request gets the general prompt whatever its body says, a refusal shows the
    // server's own message, and an answer that is no object only shakes the panel.
    if (failed(reply)) {
        sendOtpErrorEvent(reply.body());
        _Error(enterOtp);
    } else if (fromJson<OtpResponse>(answer).verified) {
        sendOtpSuccessEvent(reply.body());
        push().sendTag("LoginState", "Registered");
        // Ending the first run before the scene changes makes onStart skip the demo next time.
        finishFirstRun();
        goToMain();
    } else if (answer.isObject()) {
        sendOtpErrorEvent(reply.body());
        _Error(fromJson<RegisterResponseError>(answer).error);
    } else {
        shakeSheet(m_otppanel);
    }
}

void IntroducationHandller::_BackButton() {
    m_otppanel->setActive(false);
    m_registerpanel->setActive(true);
}

// The pop-up is shown by its scale alone: 1 here, and back to 0 in _CloseButton.
void IntroducationHandller::_Error(const std::string& m_errosdata) {
    m_popuptext->setText(m_errosdata);
    tween::scale(m_popup, 1, 0.3f);
}

void IntroducationHandller::_CloseButton() {
    tween::scale(m_popup, 0, 0.3f);
}

} // namespace tolvan
