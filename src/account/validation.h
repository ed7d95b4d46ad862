#pragma once

#include "account/modals.h"

/// What the account pages check before they send anything. Each check gives the message for the first
/// thing that is wrong, or an empty text when all is well.
namespace tolvan::validation {

/// What the birth date shows until one is chosen.
inline constexpr std::string_view noBirthDate = "YYYY-MM-DD";

/// Word characters, dots and hyphens; "@"; one label of word characters and hyphens; then one or more
/// groups of a dot and two or three word characters.
bool checkValidEmailId(std::string_view text);

std::string_view login(const Modals::LoginUploadModal& form);
std::string_view signUp(const Modals::SignUpUploadModal& form);
std::string_view forgotPassword(std::string_view email);
std::string_view resetPassword(std::string_view password);
std::string_view phoneSignUp(std::string_view firstName, std::string_view phoneNumber);
std::string_view otp(std::string_view code);
std::string_view userForm(const Modals::UserFillFormUploadModal& form);

} // namespace tolvan::validation
