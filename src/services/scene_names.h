#pragma once

#include <array>

/// The name of every scene of the app. A game's scene is named by the slug that the server sends, and
/// each name is also the settings key that says its instructions have been shown.
namespace tolvan::sceneName {

inline constexpr const char* firstRun = "newintroduction";
inline constexpr const char* main = "Main";
inline constexpr const char* cardAlgebra = "zididubox";
inline constexpr const char* cardAlgebraTutorial = "ZididuAnimations";

inline constexpr std::array all = {firstRun,     main,         cardAlgebra,  cardAlgebraTutorial,
                                   "conversion", "division",   "percentage", "estimation",
                                   "agility",    "diction",    "inversion",  "tapping",
                                   "refinement", "proportion", "discount",   "purchasing"};

} // namespace tolvan::sceneName
