/*
 * Runs signing in, signing up and replacing a forgotten password by e-mail. A click checks the
 * typed texts, and if nothing is wrong with them starts a request whose callback parses the answer
 * and then shows an error, shakes the sheet or moves on. Login and sign-up store the account
 * before they leave the page. The two password pages are linked by a token in the settings, which
 * the first writes and the second sends back.
 */
#include "account/email_pages.h"

#include "account/sheets.h"
#include "account/validation.h"
#include "engine/scene/input.h"
#include "engine/storage/credentials.h"
#include "engine/storage/settings.h"
#include "home/gameui_manager.h"
#include "services/api_helper.h"
#include "services/constant_helper.h"
#include "services/services.h"

namespace tolvan {
namespace {

GameuiManager& pages() {
    return GameuiManager::Instance;
}

/// False, with nothing stored, for an answer without a token or a user.
bool storeAccount(const Json& answer, const std::string& password) {
    const auto account = fromJson<Modals::LoginSignupResponce>(answer);
    // The user is looked for in the raw answer, because UserDetails has an id of 0 by default and
    // could not show that the user was missing.
    if (account.auth_token.empty() || !answer["user"].isObject())
        return false;
    settings().setInt(ConstantHelper::USERID, account.user.id);
    settings().setString(ConstantHelper::AUTH_TOKEN, account.auth_token);
    // Kept apart from the settings; ProfileScript::btnLogOut reads it again for the body of a
    // logout.
    credentials().write(ConstantHelper::PASSWORD, password);
    finishFirstRun();
    return true;
}

/// The password requests are refused with a list of texts, of which only the first is shown.
bool showFirstError(const Json& answer) {
    const auto refusal = fromJson<Modals::errors>(answer);
    if (!refusal.error.empty())
        pages().OpenValidationPanal(refusal.error.front());
    return !refusal.error.empty();
}

} // namespace

void LoginScript::onActivate() {
    appear({UserId, Password});
    listen(btnLogin->onClick, &LoginScript::Login);
    listen(btnForgetPassword->onClick, &LoginScript::ForgotPassword);
}

void LoginScript::update() {
    if (input().keyDown(Key::PageDown))
        OpenSignUpPage();
}

void LoginScript::Login() {
    const Modals::LoginUploadModal form{UserId->text(), Password->text()};
    if (complain(validation::login(form)))
        return;
    // The callback holds its own copy of the form, so the password stored is the one that was
    // sent, even if the field has been edited since.
    start(ApiHelper::callAPIwithPostData(
        ApiHelper::LOGIN, toJson(form).print(),
        [this, form](const std::string& json) { ExtractLoginData(json, form.password); }));
}

void LoginScript::ExtractLoginData(const std::string& json, const std::string& password) {
    const Json answer = Json::parse(json);
    if (showError(answer))
        return;
    if (!storeAccount(answer, password))
        return shakeSheet(object());
    pages().OpenHomeScreen();
}

void LoginScript::ForgotPassword() {
    switchTo(pages().ForgotPasswordPage);
}

void LoginScript::OpenSignUpPage() {
    switchTo(pages().SignUpPage);
}

void SignUpScript::onActivate() {
    appear({UserId, Password, ConfirmPassword});
    listen(btnSignUp->onClick, &SignUpScript::SignUp);
}

void SignUpScript::SignUp() {
    const Modals::SignUpUploadModal form{UserId->text(), Password->text(), ConfirmPassword->text()};
    if (complain(validation::signUp(form)))
        return;
    // The form is wrapped under "user" here, whereas a login posts its fields at the top level.
    start(ApiHelper::callAPIwithPostData(
        ApiHelper::SIGNUP, GameuiManager::CreateJson("user", toJson(form).print()),
        [this, form](const std::string& json) { ExtractLoginData(json, form.password); }));
}

void SignUpScript::ExtractLoginData(const std::string& json, const std::string& password) {
    const Json answer = Json::parse(json);
    if (showError(answer))
        return;
    if (!storeAccount(answer, password))
        return shakeSheet(object());
    // A new account still lacks its personal details, so it goes on to the user form and not to
    // the home screen.
    switchTo(pages().FillUserFormPage);
}

void SignUpScript::openPhonePage() {
    switchTo(pages().phonePage);
}

void ForgotPasswordScript::onActivate() {
    appear({m_email});
    listen(btnForgotPassword->onClick, &ForgotPasswordScript::ForgotPassword);
}

void ForgotPasswordScript::ForgotPassword() {
    if (complain(validation::forgotPassword(m_email->text())))
        return;
    // Printing the address as a Json value adds the quotes and escapes it, as CreateJson is handed
    // JSON text and not a bare string.
    const std::string body = GameuiManager::CreateJson("email", Json(m_email->text()).print());
    start(ApiHelper::callAPIwithPostData(ApiHelper::FORGOTPASSWORD, body,
                                         [this](const std::string& json) { ExtractForgetData(json); }));
}

void ForgotPasswordScript::ExtractForgetData(const std::string& json) {
    const Json answer = Json::parse(json);
    const std::string token = fromJson<Modals::ForgotPassword>(answer).token;
    if (showFirstError(answer))
        return;
    // Reached when there was no text to show, for example with an empty "error" list. Without a
    // token the next page would have nothing to send.
    if (answer.has("error") || token.empty())
        return shakeSheet(object());
    settings().setString(ConstantHelper::TOKEN, token);
    switchTo(pages().ResetPasswordPage);
}

void ResetPassword::onActivate() {
    appear({m_password});
    listen(btnResetPassword->onClick, &ResetPassword::ForgotPassword);
}

// Sends the reset despite its name. The token is read from the settings at the click, and only the
// password is validated.
void ResetPassword::ForgotPassword() {
    const Modals::ResetPassword form{settings().getString(ConstantHelper::TOKEN), m_password->text()};
    if (complain(validation::resetPassword(form.password)))
        return;
    start(ApiHelper::callAPIwithPostData(ApiHelper::RESETPASSWORD, toJson(form).print(),
                                         [this](const std::string& json) { ExtractResetData(json); }));
}

void ResetPassword::ExtractResetData(const std::string& json) {
    const Json answer = Json::parse(json);
    if (showFirstError(answer))
        return;
    if (answer.has("error") || answer["status"].text() != "ok")
        return shakeSheet(object());
    // A reset stores no account, so the user has to log in with the new password.
    switchTo(pages().LoginPage);
}

} // namespace tolvan
