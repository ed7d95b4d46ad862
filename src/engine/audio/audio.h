#pragma once

#include "engine/audio/audio_clip.h"

#include <vector>

namespace tolvan {

class Playback;

/// Plays one clip at a time, whatever the time scale. Destroying it stops the sound.
class AudioChannel {
public:
    AudioChannel() = default;
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;
    ~AudioChannel() { stop(); }

    /// From the start, in place of whatever was playing.
    void play(const AudioClip& clip);
    void pause();
    /// Goes on from where `pause` left off.
    void resume();
    void stop();
    /// False while paused.
    bool isPlaying() const;

    /// From 0 to 1.
    void setVolume(float volume);
    float volume() const { return volume_; }
    void setLoop(bool loop);
    bool loop() const { return loop_; }

private:
    std::shared_ptr<Playback> playback_;
    float volume_ = 1;
    bool loop_ = false;
};

/// The mixer. With no device, sounds run their course in silence by the time given to `step`.
class Audio {
public:
    explicit Audio(bool useDevice);
    ~Audio();

    /// Plays a clip to its end, over whatever else is playing.
    void play(const AudioClip& clip, float volume = 1);
    void step(float realSeconds);

    /// The names of the latest clips played, oldest first.
    const std::vector<std::string>& history() const { return history_; }
    void clearHistory() { history_.clear(); }

private:
    friend class AudioChannel;
    struct Mixer;

    std::shared_ptr<Playback> start(const AudioClip& clip, float volume, bool loop);

    std::unique_ptr<Mixer> mixer_;
    std::vector<std::string> history_;
    bool deviceWanted_;
};

Audio& audio();

} // namespace tolvan
