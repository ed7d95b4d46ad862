#pragma once

#include "frame/play/play_clock.h"

namespace tolvan::proportion {

/// Reports touches as points on the board's plane, for as long as the child may play.
class TivInputManager : public Component {
public:
    struct Parts {
        PlayClock& clock;
        /// Shown while the pause panel shows.
        Object& m_lock;
    };

    explicit TivInputManager(Parts parts);

    Event<Vec2> _OnClick_Start_Event, _OnClicke_End_Event;
    /// A pause is over, and touches count again if they did before it.
    Event<> onResumed;

    /// Whether the game is waiting for a swipe. A pause leaves this alone.
    bool m_InputEnable = false;

    /// Touches are read, and the countdown runs, only while this holds.
    bool open() const { return gate_->accepts(); }

    void OnPauseButtonClicked();
    void OnResume();

    /// Reports this frame's touch and release. The rules call it once a frame, after counting the time.
    void read();

protected:
    void onCreate() override;

private:
    Task resume();

    Ref<PlayClock> clock_;
    Ref<Object> m_lock;
    Ref<InputGate> gate_;
    /// Resume has been pressed, and touches wait until no finger is down, and 0.2 s more.
    bool resuming_ = false;
};

} // namespace tolvan::proportion
