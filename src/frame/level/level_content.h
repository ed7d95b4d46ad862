#pragma once

#include "frame/level/extract_game_start_page.h"

namespace tolvan {

/// What `require` throws.
struct UnplayableContent : std::exception {
    explicit UnplayableContent(std::string reason) : reason(std::move(reason)) {}
    const char* what() const noexcept override { return reason.c_str(); }
    std::string reason;
};

/// Refuses the level unless the condition holds. For use inside `readLevelContent`.
void require(bool condition, std::string_view otherwise);

/// The most lives, options or rows that a level may ask objects for.
inline constexpr int mostObjects = 200;

/// Runs a game's content reader. If the level has score rules and all that the reader requires holds,
/// Play becomes usable; otherwise the start page says that the level could not be loaded.
bool readLevelContent(const std::function<void()>& reader);

} // namespace tolvan
