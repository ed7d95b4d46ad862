#pragma once

#include "engine/scene/object.h"
#include "engine/tween/ease.h"

namespace tolvan {

/// A named motion: a function that poses its object for any moment from 0 to 1 of its length.
struct Clip {
    std::string name;
    float length = 1;
    std::function<void(Object& object, float moment)> pose;
    bool loop = false;
    /// Called each time the clip has played to its end; not when it is stopped or replaced.
    std::function<void()> onEnd{};
};

struct Keyframe {
    float moment;
    float value;
};

/// The value at a moment of a curve through keyframes, for writing poses.
float curve(float moment, std::initializer_list<Keyframe> keys, Ease ease = Ease::InOutSine);

/// Plays one clip at a time on scaled time. The first clip added is the default. Deactivation stops it.
class Animation : public Component {
public:
    Animation& add(Clip clip);
    bool playOnActivation = false;

    /// Plays the default clip.
    void play();
    /// Plays a clip from its start and drops the queue. A clip that is already playing just goes on.
    void play(std::string_view name);
    /// Plays a clip when those before it have ended; a looping one gives way at the end of its round.
    void queue(std::string_view name);
    /// Leaves the object in its present pose.
    void stop();
    bool playing() const { return playing_; }
    bool playing(std::string_view name) const { return playing_ && clips_[current_].name == name; }

protected:
    void onActivate() override;
    void animate() override;
    void onDeactivate() override { stop(); }

private:
    std::size_t indexOf(std::string_view name) const;
    void begin(std::size_t index);

    std::vector<Clip> clips_;
    std::vector<std::size_t> queue_;
    std::size_t current_ = 0;
    float elapsed_ = 0;
    bool playing_ = false;
};

} // namespace tolvan
