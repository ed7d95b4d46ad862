#pragma once

#include "engine/ui/image.h"

namespace tolvan {

/// Warns that time is running out: tints a graphic and back, with the warning sound each time.
class TimeBlink : public Component {
public:
    explicit TimeBlink(Graphic& graphic) : graphic_(graphic) {}

    /// How long a change of colour takes, and the real seconds from one to the next.
    float tintSeconds = 0.3f;
    float beatSeconds = 1;

    /// Blinks for as long as `goesOn` holds before each warning tint. Does nothing while it is blinking,
    /// so it may be called every frame.
    void blinkWhile(std::function<bool()> goesOn);

private:
    Task SequenceOfFiller(std::function<bool()> goesOn);

    Ref<Graphic> graphic_;
    TaskHandle blinking_;
    std::optional<Color> restingColor_;
};

/// A stopwatch and a bar that empties. The blink tints the bar's track.
struct TimeBar {
    Ref<Image> fill;
    Ref<TimeBlink> blink;

    /// The share of the time that is left.
    void show(float fraction) const { fill->fillAmount = clamp01(fraction); }
};

TimeBar addTimeBar(Object& object);

} // namespace tolvan
