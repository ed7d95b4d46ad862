/*
 * Lays out the two sheets of the phone sign-up and returns their parts, leaving all behaviour to
 * the caller.
 */
#include "account/phone_sheets.h"

namespace tolvan {

PhoneSheet buildPhoneSheet(Object& parent, AskName askName) {
    const FormSheet sheet(parent, "phone page", "Join with your mobile", "account/phone");
    sheet.note("Type all 10 digits of the number, and we will send a code to it.");
    // Stays empty for AskName::No, so a caller must not use it without having asked for the name.
    Ref<InputField> firstName;
    if (askName == AskName::Yes)
        firstName = sheet.field("first name", "First name", InputField::Content::Text, "user");
    InputField& number = sheet.field("number", "Mobile number", InputField::Content::Digits, "phone");
    return {sheet, firstName, number, sheet.action("register", "Send my code")};
}

OtpSheet buildOtpSheet(Object& parent) {
    const FormSheet sheet(parent, "otp page", "Check your messages", "account/code");
    sheet.note("Type the one-time code that we sent to your mobile.");
    InputField& code = sheet.field("code", "Code", InputField::Content::Digits, "key");
    // Braces evaluate their items from left to right, so "verify" is added before the back button.
    return {sheet, code, sheet.action("verify", "Verify"), sheet.backButton()};
}

} // namespace tolvan
