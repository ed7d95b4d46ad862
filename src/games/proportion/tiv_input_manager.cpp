#include "games/proportion/tiv_input_manager.h"

#include "engine/scene/input.h"

namespace tolvan::proportion {

void TivInputManager::update() {
    if (open() && input().pressed())
        _OnClick_Start_Event.raise(input().world());
    if (open() && input().released())
        _OnClicke_End_Event.raise(input().world());
}

void TivInputManager::OnPauseButtonClicked() {
    stopAllTasks();
    m_lock->setActive(true);
    m_Pause = true;
}

void TivInputManager::OnResume() {
    m_lock->setActive(false);
    start(resume());
}

Task TivInputManager::resume() {
    while (input().held())
        co_await nextFrame();
    co_await realSeconds(0.2f);
    m_Pause = false;
    onResumed.raise();
}

} // namespace tolvan::proportion
