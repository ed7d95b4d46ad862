#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The files that ship with the app, in the folder `content` beside the program.
namespace tolvan::resources {

/// Where a shipped file is: `path("art/ui/star.png")`.
std::string path(std::string_view relative);

/// A shipped text by its resource name, such as "Text/Introduction"; empty when there is none.
std::string text(std::string_view name);

/// The bytes of any file, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::string& file);

} // namespace tolvan::resources
