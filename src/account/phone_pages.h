#pragma once

#include "account/account_page.h"
#include "account/phone_records.h"
#include "engine/net/http.h"

/// The Main scene's sign-up by mobile number.
namespace tolvan {

/// The login page is active, unseen behind these pages, while a request runs and after one that failed.
class PhonePage : public AccountPage {
protected:
    /// Gives `callback` the answer. A failure is logged and shakes the sheet.
    Task send(HttpRequest request, std::function<void(const Json&)> callback);
    void goBack() override;
};

class RegisterScript : public PhonePage {
public:
    Ref<InputField> mFirstName;
    Ref<InputField> mPhoneNumber;
    Ref<Button> mRegisterButton;

    void Register();

protected:
    void onActivate() override;

private:
    Task CallRegisterAPI(RegisterData registerData);
};

class OTPVarification : public PhonePage {
public:
    Ref<InputField> inOTP;
    Ref<Button> verifyButton;

    void VerifyOTP();

protected:
    void onActivate() override;

private:
    Task CallVerifyOTP(std::string otp);
    void onAnswer(const Json& answer);
};

} // namespace tolvan
