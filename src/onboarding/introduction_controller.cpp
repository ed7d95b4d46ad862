#include "onboarding/introduction_controller.h"

#include "engine/scene/scene.h"
#include "frame/dialogue/speech_bubble_script.h"
#include "games/conversion/input_manager.h"

namespace tolvan {

void IntroductionController::onStart() {
    playButton->interactable = false;
    SpawnTheDialogobject();
}

void IntroductionController::SpawnTheDialogobject() {
    SpeechBubbleScript& speakScripts = scene().world().spawn(dialogobjectPrefab).get<SpeechBubbleScript>();
    speakScripts.dialogData = fromJson<DialogModal>(Json::parse(jsonInput));
    speakScripts.StartDialog();
}

void IntroductionBlockMovementHandler::onActivate() {
    listen(SpeechBubbleScript::OnDialogEnd, [this] { input = true; });
    listen(conversion::InputManager::e_OnMouseButtonOneDown, [this] { selected = true; });
    listen(conversion::InputManager::e_OnMouseButtonOneUp, [this] { selected = false; });
}

namespace Introduction {

void InputManager::onActivate() {
    listen(SpeechBubbleScript::_DialogStart, [] { useInput = true; });
    listen(SpeechBubbleScript::_DialogEnds, [] { useInput = true; });
}

void InputManager::update() {
    if (useInput && input().pressed())
        UserTouchInput.raise(true);
    if (useInput && input().released())
        UserTouchInput.raise(false);
}

} // namespace Introduction
} // namespace tolvan
