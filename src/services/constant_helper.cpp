/*
 * Tells the app's own settings keys from other names, by exact match with a fixed list and the
 * scene names, or by the pattern of a numbered training record.
 */
#include "services/constant_helper.h"

#include "services/scene_names.h"

#include <algorithm>

namespace tolvan {
namespace {

// Kept by hand: a key added to `ConstantHelper` or `settingsKey` must be entered here too, or
// `isAppSettingsKey` will not recognise it. The elements are `string_view`, so keys are compared
// by their text and not by pointer.
constexpr std::string_view fixedKeys[] = {ConstantHelper::USERID,
                                          ConstantHelper::AUTH_TOKEN,
                                          ConstantHelper::PASSWORD,
                                          ConstantHelper::TOKEN,
                                          ConstantHelper::PANEL,
                                          settingsKey::firstFlow,
                                          settingsKey::redirectToHome,
                                          settingsKey::pushPlayerId,
                                          settingsKey::topicId,
                                          settingsKey::gameId,
                                          settingsKey::levelNo,
                                          settingsKey::themeName,
                                          settingsKey::gameModeName,
                                          settingsKey::fillFormData,
                                          settingsKey::date,
                                          settingsKey::trainingCount,
                                          settingsKey::gameName,
                                          settingsKey::downloadedMap,
                                          "123456",
                                          settingsKey::highScore};

bool isNumbered(std::string_view key, std::string_view prefix) {
    // The size test demands at least one digit, since an empty rest would pass the digit search.
    // "Id12" is numbered; "Id" and "Id1a" are not.
    return key.size() > prefix.size() && key.starts_with(prefix) &&
           key.find_first_not_of("0123456789", prefix.size()) == key.npos;
}

} // namespace

bool isAppSettingsKey(std::string_view key) {
    return std::ranges::count(fixedKeys, key) || std::ranges::count(sceneName::all, key) ||
           isNumbered(key, "Id") || isNumbered(key, "Star");
}

} // namespace tolvan
