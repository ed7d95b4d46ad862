#include "account/phone_pages.h"

#include "account/phone_requests.h"
#include "account/validation.h"
#include "engine/base/log.h"
#include "home/gameui_manager.h"

namespace tolvan {

Task PhonePage::send(HttpRequest request, std::function<void(const Json&)> callback) {
    GameuiManager::Instance->LoginPage->setActive(true);
    const HttpTransfer transfer = http().send(request);
    co_await until([&transfer] { return transfer.done(); });
    if (transfer.networkError() || transfer.httpError())
        log::warning("A request of the phone sign-up failed: {}", transfer.error());
    else
        callback(Json::parse(transfer.body()));
}

void PhonePage::goBack() {
    GameuiManager::Instance->LoginPage->setActive(false);
    AccountPage::goBack();
}

void RegisterScript::onActivate() {
    appear({mFirstName, mPhoneNumber});
    listen(mRegisterButton->onClick, &RegisterScript::Register);
}

void RegisterScript::Register() {
    if (complain(validation::phoneSignUp(mFirstName->text(), mPhoneNumber->text())))
        return;
    start(send(phoneSignUpRequest(RegisterData(mPhoneNumber->text())), [this](const Json& answer) {
        if (!storePhoneAccount(answer))
            return;
        GameuiManager::Instance->LoginPage->setActive(false);
        object().setActive(false);
        GameuiManager::Instance->OpenOtpPage();
    }));
}

void OTPVarification::onActivate() {
    appear({inOTP});
    listen(verifyButton->onClick, &OTPVarification::VerifyOTP);
}

void OTPVarification::VerifyOTP() {
    if (!complain(validation::otp(inOTP->text())))
        start(send(otpRequest(inOTP->text()), [this](const Json& answer) { onAnswer(answer); }));
}

void OTPVarification::onAnswer(const Json& answer) {
    if (!answer.isObject())
        return;
    GameuiManager& pages = GameuiManager::Instance;
    pages.LoginPage->setActive(false);
    if (!fromJson<OtpResponse>(answer).verified)
        return pages.OpenValidationPanal(fromJson<RegisterResponseError>(answer).error);
    object().setActive(false);
    pages.OpenHomeScreen();
}

} // namespace tolvan
