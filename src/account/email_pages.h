#pragma once

#include "account/account_page.h"

/// The four pages of signing in by e-mail. An answer that is empty or does not read only shakes the sheet.
namespace tolvan {

class LoginScript : public AccountPage {
public:
    Ref<InputField> UserId;
    Ref<InputField> Password;
    Ref<Button> btnLogin;
    Ref<Button> btnForgetPassword;

    void Login();
    void ForgotPassword();
    void OpenSignUpPage();

protected:
    void onActivate() override;
    void update() override;

private:
    void ExtractLoginData(const std::string& json, const std::string& password);
};

class SignUpScript : public AccountPage {
public:
    Ref<InputField> UserId;
    Ref<InputField> Password;
    Ref<InputField> ConfirmPassword;
    Ref<Button> btnSignUp;

    void SignUp();
    void openPhonePage();

protected:
    void onActivate() override;

private:
    void ExtractLoginData(const std::string& json, const std::string& password);
};

class ForgotPasswordScript : public AccountPage {
public:
    Ref<InputField> m_email;
    Ref<Button> btnForgotPassword;

    void ForgotPassword();

protected:
    void onActivate() override;

private:
    void ExtractForgetData(const std::string& json);
};

class ResetPassword : public AccountPage {
public:
    Ref<InputField> m_password;
    Ref<Button> btnResetPassword;

    /// Sends the new password with the token that the forgotten-password page stored.
    void ForgotPassword();

protected:
    void onActivate() override;

private:
    void ExtractResetData(const std::string& json);
};

} // namespace tolvan
