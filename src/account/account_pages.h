#pragma once

#include "home/gameui_manager.h"

namespace tolvan {

/// Builds every page of signing up and in, hidden, and the message pop-up, and hands them to `pages`.
void buildAccountPages(Object& canvas, GameuiManager& pages);

/// The profile sheet, which `opener` opens.
void buildProfile(Object& home, Button& opener);

} // namespace tolvan
