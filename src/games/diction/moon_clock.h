#pragma once

#include "frame/play/time_bar.h"

namespace tolvan::diction {

/// The time bar, and a little window in which the moon sinks to meet its reflection as the time runs out.
class MoonClock : public Component {
public:
    struct Parts {
        TimeBar m_FillerImage;
        Object& m_UpperMoon;
        Object& m_LowerMoon;
        /// Says that the clock stands still for a tip.
        Object& m_LockImage;
    };

    explicit MoonClock(const Parts& parts)
        : m_FillerImage(parts.m_FillerImage), m_UpperMoon(parts.m_UpperMoon), m_LowerMoon(parts.m_LowerMoon),
          m_LockImage(parts.m_LockImage) {}

    /// The rules' input gate shows it.
    Object& padlock() const { return *m_LockImage; }

    /// The share of the time that is left.
    void show(float fraction);
    void dismissMoons();

private:
    TimeBar m_FillerImage;
    Ref<Object> m_UpperMoon, m_LowerMoon;
    Ref<Object> m_LockImage;
};

MoonClock& addMoonClock(Object& window, Object& bar);

} // namespace tolvan::diction
