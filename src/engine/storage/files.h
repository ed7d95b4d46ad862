#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Files that only their owner may read. Each operation says whether it succeeded.
namespace tolvan::files {

/// Replaces a file so that a crash or a power cut leaves either the old bytes or the new.
bool replace(const std::string& file, std::string_view bytes);
/// Removes the copies `file.XXXXXX` that a replace of the file leaves behind when it is killed.
void removeDrafts(const std::string& file);

/// Adds all of the bytes or, as on a full disk, none of them.
bool append(const std::string& file, std::string_view bytes);

/// The bytes of a file, or nothing when it cannot be read. Of a file larger than `limit` only the
/// first `limit` + 1 bytes are read, which tells the caller that it is too large.
std::optional<std::string> readAtMost(const std::string& file, std::size_t limit);

} // namespace tolvan::files
