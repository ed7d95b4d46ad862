/*
 * Blinks a graphic between a warning colour and its own, with a sound at each change, and builds
 * the stopwatch bar whose track it tints.
 */
#include "frame/play/time_bar.h"

#include "engine/tween/tween.h"
#include "engine/ui/widgets.h"
#include "services/sound_manager.h"

namespace tolvan {

void TimeBlink::blinkWhile(std::function<bool()> goesOn) {
    if (!blinking_.running())
        blinking_ = start(SequenceOfFiller(std::move(goesOn)));
}

Task TimeBlink::SequenceOfFiller(std::function<bool()> goesOn) {
    // Kept from the first blink on, so that a later one cannot take a half-faded warning tint for
    // the resting colour.
    if (!restingColor_)
        restingColor_ = graphic_->color;
    while (goesOn()) {
        // Both halves run once a round has begun, so the graphic gets its colour back even if
        // `goesOn` fails after the warning tint. With beats of 1 second a round takes 2.
        for (const bool warning : {true, false}) {
            tween::color(graphic_, warning ? theme::wrong : *restingColor_, tintSeconds);
            SoundManager::Instance->_PlayPauseBlinkAudio();
            co_await realSeconds(beatSeconds);
        }
    }
}

TimeBar addTimeBar(Object& object) {
    Object& track = object.addChild("track").spanning(0.5f, 52, 20).at(20, 0);
    Image& fill = ui::bar(track, theme::gold, theme::night.withAlpha(0.8f));
    ui::image(object.addChild("stopwatch").anchored(anchor::left).at(36, 4).sized(88, 88), "ui/stopwatch");
    return {fill, object.add<TimeBlink>(track.get<Image>())};
}

} // namespace tolvan
