#pragma once

#include "account/phone_records.h"
#include "engine/net/http.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace tolvan {

/// Runs the first scene of every launch: starts the outside services, and then either goes on to the
/// Main scene, or stages the demo level and signs the child up by mobile number.
class IntroducationHandller : public Component {
public:
    std::string pushApplicationId;

    Ref<Object> m_registerpanel, m_otppanel;
    Ref<InputField> m_mobileno, m_otp;
    Ref<Button> m_register, m_verify, m_backbutton;
    /// At scale 0 while hidden.
    Ref<Object> m_popup;
    Ref<Text> m_popuptext;
    Ref<Button> m_Closebutton;
    /// The demo's loss page. Its way home leads to the sign-up, as the demo's win does.
    Ref<Object> m_trypanel;

    /// The back key: one step back from the code, from the loss page on to the sign-up, and from
    /// anywhere else on to the Main scene.
    void goBack();
    /// Leaves the lost demo for the mobile-number panel.
    void _OpenSignUp();

protected:
    void onCreate() override;
    void onStart() override;

private:
    Task stageDemo();

    void _OnRegisterButton();
    void _RegisterUser() { start(CallRegisterAPI()); }
    Task CallRegisterAPI();
    void _VerifyButton() { VerifyOTP(); }
    void VerifyOTP();
    Task CallVerifyOTP(std::string otp);
    void _BackButton();
    void _Error(const std::string& m_errosdata);
    void _CloseButton();

    RegisterData m_registerData;
};

} // namespace tolvan
