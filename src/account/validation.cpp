/*
 * Checks form data without changing it. Each check of a form tests its fields in a fixed order and
 * stops at the first problem. The messages are string literals, so the returned views stay valid
 * after the form is gone.
 */
#include "account/validation.h"

#include "engine/base/strings.h"

#include <algorithm>

namespace tolvan::validation {
namespace {

constexpr std::string_view improperEmail = "Enter Proper Email Id";
constexpr std::string_view noPassword = "Enter Password";
constexpr std::size_t shortestMobileNumber = 10;

/// One or more letters, digits, underscores or characters of `others`.
bool isWord(std::string_view text, std::string_view others = "") {
    // The test for empty text is needed because `all_of` is true for no characters. The ranges are
    // plain ASCII, so an accented letter is refused.
    return !text.empty() && std::all_of(text.begin(), text.end(), [&](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               others.find(c) != others.npos;
    });
}

} // namespace

bool checkValidEmailId(std::string_view text) {
    const std::size_t at = text.find('@');
    // This is the first "@". A second one ends up in a label, where `isWord` refuses it.
    if (at == text.npos || !isWord(text.substr(0, at), ".-"))
        return false;
    const std::vector<std::string> labels = split(text.substr(at + 1), '.');
    // The count is tested first, so `front` and `begin() + 1` are reached only when there are
    // labels to look at.
    return labels.size() >= 2 && isWord(labels.front(), "-") &&
           std::all_of(labels.begin() + 1, labels.end(), [](const std::string& label) {
               return label.size() >= 2 && label.size() <= 3 && isWord(label);
           });
}

std::string_view login(const Modals::LoginUploadModal& form) {
    if (form.email.empty())
        return "Enter Email ID";
    if (form.password.empty())
        return noPassword;
    return checkValidEmailId(form.email) ? "" : improperEmail;
}

std::string_view signUp(const Modals::SignUpUploadModal& form) {
    if (form.email.empty())
        return "Enter Email Id";
    if (form.password.empty())
        return noPassword;
    if (form.confirma_password.empty())
        return "Enter Confirm Password";
    // The address is judged only once all three fields are filled: "x" with no password gives
    // "Enter Password", not the message about the address.
    if (!checkValidEmailId(form.email))
        return improperEmail;
    return form.password == form.confirma_password ? "" : "Password and Confirm Password Not Match";
}

std::string_view forgotPassword(std::string_view email) {
    if (email.empty())
        return "Enater Email Id";
    return checkValidEmailId(email) ? "" : improperEmail;
}

std::string_view resetPassword(std::string_view password) {
    return password.empty() ? noPassword : "";
}

// Both texts are trimmed for the test only, so one made of spaces counts as missing.
std::string_view phoneSignUp(std::string_view firstName, std::string_view phoneNumber) {
    if (trim(firstName).empty())
        return "Please Enter valid First Name";
    return trim(phoneNumber).empty() ? "Please Enter valid Phone Number" : "";
}

std::string_view otp(std::string_view code) {
    return trim(code).empty() ? "Please Enter an OTP that is sent to your mobile number." : "";
}

std::string_view userForm(const Modals::UserFillFormUploadModal& form) {
    if (form.first_name.empty())
        return "Enter First Name";
    if (form.last_name.empty())
        return "Enter Last Name";
    if (form.birth == noBirthDate)
        return "Select Birth Date";
    if (form.mobile_number.empty())
        return "Enter Mobile Number";
    // Only a minimum, counted in characters: nine are refused, ten or more pass.
    return utf8::length(form.mobile_number) < shortestMobileNumber ? "Enter Valid Mobile Number" : "";
}

} // namespace tolvan::validation
