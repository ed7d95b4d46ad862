#pragma once

#include "driver/driver.h"
#include "engine/json/json.h"

namespace tolvan {

/// Carries out one line of tolvan-drive's protocol and returns the answer, which has "ok" and, when that
/// is false, "error".
Json runCommand(Driver& driver, std::string_view line);

} // namespace tolvan
