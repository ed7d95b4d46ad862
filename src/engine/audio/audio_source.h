#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/object.h"

namespace tolvan {

struct AudioSourceOptions {
    float volume = 1;
    bool loop = false;
    /// Plays its clip whenever it is activated.
    bool autoplay = false;
};

/// A channel that belongs to an object and falls silent when the object is deactivated or destroyed:
///
///     rain.add<AudioSource>(AudioClip("weather/rain"), AudioSourceOptions{.loop = true, .autoplay = true});
class AudioSource : public Component, private AudioChannel {
public:
    explicit AudioSource(AudioClip clip = {}, AudioSourceOptions options = {});

    AudioClip clip;

    /// Plays `clip` from its start. Does nothing on an inactive object.
    void play();
    /// Makes this the source's clip and plays it.
    void play(AudioClip replacement);
    /// Plays a clip to its end at this source's volume, without cutting anything off.
    void playOneShot(const AudioClip& extra) const;

    using AudioChannel::isPlaying;
    using AudioChannel::pause;
    using AudioChannel::resume;
    using AudioChannel::setLoop;
    using AudioChannel::setVolume;
    using AudioChannel::stop;
    using AudioChannel::volume;

protected:
    void onActivate() override;
    void onDeactivate() override { stop(); }

private:
    bool autoplay_;
};

} // namespace tolvan
