/*
 * Runs the sign-up by mobile number: the first page asks for a code to be sent, the second has it
 * checked. Both go through PhonePage::send, which switches the login page on before the request,
 * and the callbacks switch it off once the answer is usable.
 */
#include "account/phone_pages.h"

#include "account/phone_requests.h"
#include "account/sheets.h"
#include "account/validation.h"
#include "engine/base/log.h"
#include "home/gameui_manager.h"
#include "services/services.h"

namespace tolvan {

// The request and callback are taken by value, since they must last until the transfer is done,
// long after the caller has returned.
Task PhonePage::send(HttpRequest request, std::function<void(const Json&)> callback) {
    GameuiManager::Instance->LoginPage->setActive(true);
    const HttpTransfer transfer = http().send(request);
    co_await until([&transfer] { return transfer.done(); });
    if (transfer.networkError() || transfer.httpError()) {
        log::warning("A request of the phone sign-up failed: {}", transfer.error());
        shakeSheet(object());
    } else {
        callback(Json::parse(transfer.body()));
    }
}

void PhonePage::goBack() {
    // A failed request leaves the login page on, and it would otherwise stay active beside the
    // page returned to.
    GameuiManager::Instance->LoginPage->setActive(false);
    AccountPage::goBack();
}

void RegisterScript::onActivate() {
    appear({mFirstName, mPhoneNumber});
    listen(mRegisterButton->onClick, &RegisterScript::Register);
}

void RegisterScript::Register() {
    if (!complain(validation::phoneSignUp(mFirstName->text(), mPhoneNumber->text())))
        start(CallRegisterAPI(RegisterData(mPhoneNumber->text())));
}

Task RegisterScript::CallRegisterAPI(RegisterData registerData) {
    return send(phoneSignUpRequest(registerData), [this](const Json& answer) {
        if (!storePhoneAccount(answer))
            return shakeSheet(object());
        GameuiManager::Instance->LoginPage->setActive(false);
        object().setActive(false);
        GameuiManager::Instance->OpenOtpPage();
    });
}

void OTPVarification::onActivate() {
    appear({inOTP});
    listen(verifyButton->onClick, &OTPVarification::VerifyOTP);
}

void OTPVarification::VerifyOTP() {
    if (!complain(validation::otp(inOTP->text())))
        start(CallVerifyOTP(inOTP->text()));
}

Task OTPVarification::CallVerifyOTP(std::string otp) {
    return send(otpRequest(otp), [this](const Json& answer) { onAnswer(answer); });
}

void OTPVarification::onAnswer(const Json& answer) {
    // The order decides what is left on: an unreadable answer shakes the sheet with the login page
    // still active, while a refused code switches that page off, shows the error and leaves this
    // page open for another try.
    if (!answer.isObject())
        return shakeSheet(object());
    GameuiManager& pages = GameuiManager::Instance;
    pages.LoginPage->setActive(false);
    if (!fromJson<OtpResponse>(answer).verified)
        return pages.OpenValidationPanal(fromJson<RegisterResponseError>(answer).error);
    finishFirstRun();
    object().setActive(false);
    pages.OpenHomeScreen();
}

} // namespace tolvan
