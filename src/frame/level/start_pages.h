#pragma once

#include "frame/level/menu_controller.h"

namespace tolvan {

/// Builds the loading page, the start page and the note, and their controller on `holder`. Play leads to
/// `inGame`; `icon` is the game's picture.
MenuController& buildMenu(Object& canvas, Object& holder, CanvasGroup& inGame, const Sprite& icon);

/// Covers the screen while leaving waits for the upload.
Object& buildSavingSheet(Object& canvas);

} // namespace tolvan
