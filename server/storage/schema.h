#pragma once

#include "server/storage/database.h"

namespace tolvan::server {

/// Opens the database of a data folder, and gives a new one its tables.
Database openDatabase(const std::string& dataFolder);

} // namespace tolvan::server
