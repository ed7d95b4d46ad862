/*
 * Ties a channel to a scene object, so that activation can start the clip and deactivation stops
 * it.
 */
#include "engine/audio/audio_source.h"

namespace tolvan {

AudioSource::AudioSource(AudioClip clip, AudioSourceOptions options)
    : clip(std::move(clip)), autoplay_(options.autoplay) {
    setVolume(options.volume);
    setLoop(options.loop);
}

void AudioSource::play() {
    if (object().activeInHierarchy())
        AudioChannel::play(clip);
}

void AudioSource::play(AudioClip replacement) {
    clip = std::move(replacement);
    play();
}

// Goes to the mixer directly, so this source's `pause` and `stop` do not reach it.
void AudioSource::playOneShot(const AudioClip& extra) const {
    audio().play(extra, volume());
}

void AudioSource::onActivate() {
    if (autoplay_)
        play();
}

} // namespace tolvan
