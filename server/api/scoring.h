#pragma once

#include "server/content/curriculum.h"
#include "server/content/level.h"
#include "server/storage/results.h"

namespace tolvan::server {

/// The outcome, score, stars and time of an uploaded play, each within sane bounds.
Result readResult(const Json& upload, const Level& level);

/// Reads the score and stars of every result again that an earlier version of this server stored, when
/// it did not yet take them from what the end page showed.
void rescoreEarlierResults(Database& database, const Curriculum& curriculum);

} // namespace tolvan::server
