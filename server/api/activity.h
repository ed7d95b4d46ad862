#pragma once

#include "server/api/progress.h"

namespace tolvan::server {

/// A level as one child sees it, on the map and at the head of its details.
Json describeActivity(const Placement& place, const Progress& progress, int ranking);

/// The child's place among a level's winners, from 1; 0 before their first win.
int rankOf(int userId, const std::vector<Standing>& standings);

} // namespace tolvan::server
