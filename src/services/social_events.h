#pragma once

#include <string_view>

/// The app's events for the social network's SDK.
namespace tolvan::socialEvent {

inline constexpr std::string_view completedTutorial = "completed_tutorial";
inline constexpr std::string_view completedRegistration = "completed_registration";

} // namespace tolvan::socialEvent
