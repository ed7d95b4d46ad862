#pragma once

#include "account/sheets.h"

/// The two sheets of a sign-up by mobile number, hidden and with nothing connected.
namespace tolvan {

struct PhoneSheet {
    FormSheet sheet;
    /// Empty unless asked for.
    Ref<InputField> firstName;
    InputField& number;
    Button& registerButton;
};

enum class AskName { No, Yes };

/// The page "phone page", with "first name", "number" and "register". It has no way back of its own.
PhoneSheet buildPhoneSheet(Object& parent, AskName askName);

struct OtpSheet {
    FormSheet sheet;
    InputField& code;
    Button& verify;
    Button& back;
};

/// The page "otp page", with "code", "verify" and "back".
OtpSheet buildOtpSheet(Object& parent);

} // namespace tolvan
