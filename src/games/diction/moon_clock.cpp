#include "games/diction/moon_clock.h"

#include "engine/tween/tween.h"
#include "engine/ui/mask.h"
#include "engine/ui/widgets.h"
#include "frame/play/play_clock.h"

namespace tolvan::diction {
namespace {

/// The moon's height above the horizon at the start and at the end.
constexpr float risen = 40;
constexpr float set = -24;

/// The half of the window above or below the horizon, which cuts its moon off.
Object& addMoon(Object& window, Vec2 horizon, Color tint) {
    Object& half = window.addChild("half").sized(200, 80).pivoted(horizon);
    half.add<Mask>();
    return ui::image(half.addChild("moon").anchored(horizon), "diction/moon", tint).object();
}

} // namespace

void MoonClock::show(float fraction) {
    m_FillerImage.show(fraction);
    m_UpperMoon->position.y = mix(set, risen, clamp01(fraction));
    m_LowerMoon->position.y = -m_UpperMoon->position.y;
}

void MoonClock::dismissMoons() {
    tween::moveX(m_UpperMoon, -200, 1);
    tween::moveX(m_LowerMoon, -200, 1);
}

MoonClock& addMoonClock(Object& window, Object& bar) {
    const TimeBar filler = addTimeBar(bar);
    ui::image(window, "diction/night_window");
    Object& upper = addMoon(window, anchor::bottom, theme::white);
    Object& lower = addMoon(window, anchor::top, theme::white.withAlpha(0.45f));
    Object& lock = addPadlock(window.addChild("lock").at(-100, -40).sized(96, 96));
    MoonClock& clock = window.add<MoonClock>(MoonClock::Parts{
        .m_FillerImage = filler, .m_UpperMoon = upper, .m_LowerMoon = lower, .m_LockImage = lock});
    clock.show(1);
    return clock;
}

} // namespace tolvan::diction
