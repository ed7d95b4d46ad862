/*
 * Starts the demo's speech bubbles from a JSON script and relays the pointer while they guide the
 * child. The handlers keep plain flags that events switch through `listen`, and the relay polls
 * the pointer each frame, raising `UserTouchInput` only after a bubble event has set the shared
 * `useInput`.
 */
#include "onboarding/introduction_controller.h"

#include "engine/scene/scene.h"
#include "frame/dialogue/speech_bubble_script.h"
#include "games/conversion/input_manager.h"

namespace tolvan {

void IntroductionController::onStart() {
    // Locked before the bubbles spawn; the `_DialogEnds` listener in `addGuide` unlocks it.
    playButton->interactable = false;
    SpawnTheDialogobject();
}

void IntroductionController::SpawnTheDialogobject() {
    Object& dialogObject = scene().world().spawn(dialogobjectPrefab);
    SpeechBubbleScript& speakScripts = dialogObject.get<SpeechBubbleScript>();
    speakScripts.dialogData = fromJson<DialogModal>(Json::parse(jsonInput));
    speakScripts.StartDialog();
}

void IntroductionBlockMovementHandler::onActivate() {
    listen(SpeechBubbleScript::OnDialogEnd, &IntroductionBlockMovementHandler::EnableInput);
    listen(conversion::InputManager::e_OnMouseButtonOneDown, &IntroductionBlockMovementHandler::OnSelected);
    listen(conversion::InputManager::e_OnMouseButtonOneUp, &IntroductionBlockMovementHandler::OnDeselected);
}

namespace Introduction {

void InputManager::AddEvents() {
    listen(SpeechBubbleScript::_DialogStart, &InputManager::DialogStarts);
    listen(SpeechBubbleScript::_DialogEnds, &InputManager::DialogEnds);
}

void InputManager::update() {
    // Should both checks hold in one frame, listeners get true before false.
    if (useInput && input().pressed())
        UserTouchInput.raise(true);
    if (useInput && input().released())
        UserTouchInput.raise(false);
}

} // namespace Introduction
} // namespace tolvan
