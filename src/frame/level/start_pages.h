#pragma once

#include "frame/level/menu_controller.h"

namespace tolvan {

// Each builds one of the menu controller's pages and connects it. `icon` is the game's picture.
void buildLoadingPage(Object& canvas, MenuController& menu, const Sprite& icon);
void buildStartPage(Object& canvas, MenuController& menu, const Sprite& icon);
void buildNote(Object& canvas, MenuController& menu);

/// Covers the screen while leaving waits for the upload.
Object& buildSavingSheet(Object& canvas);

} // namespace tolvan
