#pragma once

#include "frame/play/time_bar.h"

namespace tolvan::diction {

/// The time bar, and a little window in which the moon sinks to meet its reflection as the time runs out.
class MoonClock : public Component {
public:
    TimeBar m_FillerImage;
    Ref<Object> m_UpperMoon, m_LowerMoon;
    /// Says that the clock stands still for a tip. The rules' input gate shows it.
    Ref<Object> m_LockImage;

    /// The share of the time that is left.
    void show(float fraction);
    void dismissMoons();
};

MoonClock& addMoonClock(Object& window, Object& bar);

} // namespace tolvan::diction
