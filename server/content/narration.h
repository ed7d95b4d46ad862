#pragma once

#include "engine/json/json.h"
#include "server/content/media.h"

namespace tolvan::server {

/// Gives every question and every hint line of a game's content its voice URL, except where the
/// author wrote one.
void narrate(Json& content, Media& media);

} // namespace tolvan::server
