/*
 * Registers what is to follow a dialogue, then hands over the script and opens that dialogue.
 */
#include "frame/end/closing_dialogue.h"

#include "frame/dialogue/dialogue_system.h"
#include "frame/hints/hint_controller.h"
#include "frame/level/extract_game_start_page.h"

namespace tolvan {

void playClosingDialogue(Component& page, const DialogModal& script, const std::string& mode,
                         std::function<void()> showPage) {
    // Registered before the dialogue opens, so that its end cannot be missed. `showPage` is
    // captured by value, because this function has returned by the time the dialogue is over.
    DialogueSystem::_OnFinishDailogue.add(page, [showPage](const std::string&) {
        HintController::_NotyFyOnPopUpButtons();
        ExtractGameStartPage::_OnDisableParticleEffect.raise();
        showPage();
    });
    DialogueSystem::_NotyfyOnDailogueStart("a");
    DialogueSystem::Instance->m_dialogues = script;
    DialogueSystem::Instance->_OpenDialogueSystem(mode);
}

} // namespace tolvan
