#pragma once

#include "server/content/level.h"
#include "server/storage/results.h"

namespace tolvan::server {

/// The outcome, score, stars and time of an uploaded play, each within sane bounds.
Result readResult(const Json& upload, const Level& level);

} // namespace tolvan::server
