#include "services/constant_helper.h"

#include <algorithm>

namespace tolvan {
namespace {

constexpr std::string_view fixedKeys[] = {ConstantHelper::USERID,
                                          ConstantHelper::AUTH_TOKEN,
                                          ConstantHelper::PASSWORD,
                                          ConstantHelper::TOKEN,
                                          ConstantHelper::PANEL,
                                          "FirstFlow",
                                          "RedirectToHome",
                                          "PushPlayerId",
                                          "TopicId",
                                          "GameId",
                                          "LevelNo",
                                          "ThemeName",
                                          "GameModeName",
                                          "FillFormData",
                                          "Date",
                                          "SGCount",
                                          "gamename",
                                          "dowanlodedstring",
                                          "123456",
                                          "highScore"};

/// A scene's name is the key that says its instructions have been shown.
constexpr std::string_view sceneNames[] = {"newintroduction", "Main",       "zididubox",  "ZididuAnimations",
                                           "conversion",      "division",   "percentage", "estimation",
                                           "agility",         "diction",    "inversion",  "tapping",
                                           "refinement",      "proportion", "discount",   "purchasing"};

bool isNumbered(std::string_view key, std::string_view prefix) {
    return key.size() > prefix.size() && key.starts_with(prefix) &&
           key.find_first_not_of("0123456789", prefix.size()) == key.npos;
}

} // namespace

bool isAppSettingsKey(std::string_view key) {
    return std::ranges::count(fixedKeys, key) || std::ranges::count(sceneNames, key) ||
           isNumbered(key, "Id") || isNumbered(key, "Star");
}

} // namespace tolvan
