#include "frame/dialogue/character_face.h"

#include "engine/scene/time.h"

#include <cmath>

namespace tolvan {

void CharacterFace::animate() {
    time_ += gameTime().delta();

    constexpr float blinkSeconds = 0.12f;
    const bool blinking = std::fmod(time_, secondsBetweenBlinks_) > secondsBetweenBlinks_ - blinkSeconds;
    openEyes_->setActive(!blinking);
    shutEyes_->setActive(blinking);

    // Wide, round or smiling, in an order uneven enough to pass for speech.
    constexpr std::string_view shapes = "WRWSWRSWWSRWSRWWRSS";
    constexpr float shapesPerSecond = 9;
    const char shape = speaking ? shapes[truncate(time_ * shapesPerSecond) % shapes.size()] : 'S';
    mouth_->sprite = shape == 'W' ? wide_ : shape == 'R' ? round_ : smile_;
}

} // namespace tolvan
