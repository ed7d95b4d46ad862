#pragma once

#include "server/storage/database.h"

namespace tolvan::server {

/// Opens the database of a data folder, and gives a new one its tables.
Database openDatabase(const std::string& dataFolder);

/// Each child's best win of each level, worked out again from their results.
void rebuildBestScores(Database& database);

/// Which of the changes to the stored data since the first version have been made.
int dataVersion(Database& database);
void setDataVersion(Database& database, int version);

} // namespace tolvan::server
