#pragma once

#include "engine/scene/object.h"

namespace tolvan {

/// The scene's dialogue player, closed, laid out for the screen's orientation. The returned object carries
/// the `DialogueSystem`. While open it takes every touch.
Object& buildDialogue(Object& canvas);

} // namespace tolvan
