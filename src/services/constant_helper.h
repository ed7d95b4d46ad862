#pragma once

#include <string_view>

namespace tolvan {

/// The settings keys of the account and of the last home panel.
struct ConstantHelper {
    static constexpr const char* USERID = "userid";
    /// Its presence means that someone is signed in.
    static constexpr const char* AUTH_TOKEN = "auth_token";
    /// An entry of `credentials()`, never of `settings()`.
    static constexpr const char* PASSWORD = "password";
    /// The password-reset token.
    static constexpr const char* TOKEN = "token";
    static constexpr const char* PANEL = "PANEL";
};

/// True for a settings key that means something to the app. Content, such as a card's slug, must not be
/// allowed to write to one.
bool isAppSettingsKey(std::string_view key);

} // namespace tolvan
