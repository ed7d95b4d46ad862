#pragma once

#include "engine/scene/object.h"

namespace tolvan::proportion {

/// Reports touches as points on the board's plane, for as long as the child may play.
class TivInputManager : public Component {
public:
    Event<Vec2> _OnClick_Start_Event, _OnClicke_End_Event;
    /// A pause is over, and touches count again if they did before it.
    Event<> onResumed;

    /// Whether the game is waiting for a swipe. A pause leaves this alone.
    bool m_InputEnable = false;
    /// Shown while paused.
    Ref<Object> m_lock;

    /// Touches are read, and the countdown runs, only while this holds.
    bool open() const { return m_InputEnable && !m_Pause; }

    void OnPauseButtonClicked();
    void OnResume();

protected:
    void update() override;

private:
    Task resume();

    bool m_Pause = false;
};

} // namespace tolvan::proportion
