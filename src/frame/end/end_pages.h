#pragma once

#include "frame/end/game_end_page.h"

/// The pages that close a level. Each is built inactive, and the game activates it.
namespace tolvan {

Object& buildGameCompletePage(Object& canvas);
Object& buildGameOverPage(Object& canvas, Object& report);
Object& buildGameFailedPage(Object& canvas);
Object& buildTryAgainPage(Object& canvas);

/// The line at the foot of the screen that says the result was not saved.
Object& buildUploadNotice(Object& canvas);

} // namespace tolvan
