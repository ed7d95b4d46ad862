#pragma once

#include "home/home_page_modal.h"

namespace tolvan {

/// What is read of the answer to "map". The level map needs a few more keys than the home pages.
enum class Reading { Home, Map };

/// Reads the whole document or nothing: a missing key or a value of the wrong kind is logged as a
/// warning and gives no model.
std::optional<HomePageModal> readHomeDocument(const Json& document, Reading reading);

} // namespace tolvan
