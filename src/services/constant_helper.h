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

/// The other settings keys that the app keeps.
namespace settingsKey {

/// "Done" once the first run has ended in a sign-up.
inline constexpr const char* firstFlow = "FirstFlow";
inline constexpr const char* redirectToHome = "RedirectToHome";
inline constexpr const char* pushPlayerId = "PushPlayerId";
/// The level being played, its topic and its place on the map.
inline constexpr const char* gameId = "GameId";
inline constexpr const char* topicId = "TopicId";
inline constexpr const char* levelNo = "LevelNo";
/// The landscape and light of the level being played.
inline constexpr const char* themeName = "ThemeName";
inline constexpr const char* gameModeName = "GameModeName";
inline constexpr const char* fillFormData = "FillFormData";
/// The day on which today's training began.
inline constexpr const char* date = "Date";
/// The count of the day's training records, numbered "Id" and "Star" from 0.
inline constexpr const char* trainingCount = "SGCount";
inline constexpr const char* gameName = "gamename";
/// The level map's document as last loaded.
inline constexpr const char* downloadedMap = "dowanlodedstring";
inline constexpr const char* highScore = "highScore";

} // namespace settingsKey

/// True for a settings key that means something to the app. Content, such as a card's slug, must not be
/// allowed to write to one.
bool isAppSettingsKey(std::string_view key);

} // namespace tolvan
