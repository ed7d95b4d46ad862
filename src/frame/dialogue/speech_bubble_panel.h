#pragma once

#include "engine/scene/object.h"

namespace tolvan {

/// The first-run scene's speech bubbles, hidden until they are started. The returned object carries the
/// `SpeechBubbleScript` and belongs at the world's origin. Scripts should keep Zarel on the left and Quarn
/// on the right, where the bubble's tail points. While it plays it takes every touch.
Object& buildSpeechBubbles(Object& world);

} // namespace tolvan
