#pragma once

#include "server/api/progress.h"

namespace tolvan::server {

/// A level as one child sees it, on the map and at the head of its details.
Json describeActivity(const Placement& place, const Progress& progress, int ranking);

} // namespace tolvan::server
