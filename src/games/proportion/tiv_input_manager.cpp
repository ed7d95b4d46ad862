#include "games/proportion/tiv_input_manager.h"

#include "engine/scene/input.h"

namespace tolvan::proportion {

TivInputManager::TivInputManager(Parts parts) : clock_(parts.clock), m_lock(parts.m_lock) {}

void TivInputManager::onCreate() {
    gate_ = object().add<InputGate>(InputGate::Parts{
        .clock = *clock_,
        .padlock = m_lock,
        .refused = [this] { return !m_InputEnable || resuming_; },
        // The game takes no touches while a hint shows anyway; the padlock speaks only of the pause.
        .padlockUnderHints = false,
    });
}

void TivInputManager::read() {
    if (open() && input().pressed())
        _OnClick_Start_Event.raise(input().world());
    if (open() && input().released())
        _OnClicke_End_Event.raise(input().world());
}

void TivInputManager::OnPauseButtonClicked() {
    // A resume that was still waiting for the finger starts again with the next one.
    stopAllTasks();
    resuming_ = false;
}

void TivInputManager::OnResume() {
    start(resume());
}

Task TivInputManager::resume() {
    resuming_ = true;
    while (input().held())
        co_await nextFrame();
    co_await realSeconds(0.2f);
    resuming_ = false;
    onResumed.raise();
}

} // namespace tolvan::proportion
