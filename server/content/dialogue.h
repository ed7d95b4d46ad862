#pragma once

#include "server/content/media.h"
#include "server/content/shared_files.h"

namespace tolvan::server {

/// Turns a list of terse lines, or the name of a shared list, into the script that the app plays.
/// Throws when a line is malformed.
Json expandDialogue(const Json& lines, std::string_view name, int id, SharedFiles& shared, Media& media);

} // namespace tolvan::server
