#pragma once

#include "engine/scene/component.h"
#include "frame/dialogue/dialog_modal.h"

namespace tolvan {

/// Plays the dialogue that comes before an end page. When it is over the weather stops, the page's buttons
/// pop in, and `showPage` is called.
void playClosingDialogue(Component& page, const DialogModal& script, const std::string& mode,
                         std::function<void()> showPage);

} // namespace tolvan
