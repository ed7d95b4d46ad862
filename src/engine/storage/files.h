#pragma once

#include <string>
#include <string_view>

/// Files that only their owner may read. Each operation says whether it succeeded.
namespace tolvan::files {

/// Replaces a file so that a crash or a power cut leaves either the old bytes or the new.
bool replace(const std::string& file, std::string_view bytes);
bool append(const std::string& file, std::string_view bytes);

} // namespace tolvan::files
