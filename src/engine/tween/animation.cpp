/*
 * Advances one clip by game time, posing the object at the elapsed share of its length. At the end
 * the queue goes first, else a looping clip starts another round and any other rests. Clips are
 * held by index, so an unknown name fails when it is asked for.
 */
#include "engine/tween/animation.h"

#include "engine/base/format.h"
#include "engine/scene/time.h"

namespace tolvan {

float curve(float moment, std::initializer_list<Keyframe> keys, Ease ease) {
    // Expects at least one key, in rising order. With keys at 0, 0.5 and 1, the moment 0.25 eases
    // half the way to the second; from the last key on its value holds.
    const Keyframe* before = keys.begin();
    for (const Keyframe& key : keys) {
        if (moment < key.moment && before != &key)
            return mix(before->value, key.value,
                       eased(ease, (moment - before->moment) / (key.moment - before->moment)));
        before = &key;
    }
    return before->value;
}

Animation& Animation::add(Clip clip) {
    clips_.push_back(std::move(clip));
    return *this;
}

void Animation::play() {
    play(clips_.at(0).name);
}

void Animation::play(std::string_view name) {
    queue_.clear();
    if (!playing(name))
        begin(indexOf(name));
}

void Animation::queue(std::string_view name) {
    if (playing_)
        queue_.push_back(indexOf(name));
    else
        play(name);
}

void Animation::stop() {
    playing_ = false;
    queue_.clear();
}

void Animation::onActivate() {
    if (playOnActivation)
        play();
}

void Animation::animate() {
    if (!playing_)
        return;
    const Clip& clip = clips_[current_];
    elapsed_ += gameTime().delta();
    if (elapsed_ < clip.length - 1e-4f) {
        clip.pose(object(), elapsed_ / clip.length);
        return;
    }
    clip.pose(object(), 1);
    // Copied and called last, because the callback may play or add clips, and adding can move the
    // clip in memory.
    const auto onEnd = clip.onEnd;
    // A loop keeps the excess, so 1.02 of a length of 1 goes on at 0.02 and rounds do not drift;
    // begin drops it for a queued clip.
    elapsed_ -= clip.length;
    playing_ = clip.loop;
    if (!queue_.empty()) {
        begin(queue_.front());
        queue_.erase(queue_.begin());
    }
    if (onEnd)
        onEnd();
}

std::size_t Animation::indexOf(std::string_view name) const {
    for (std::size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == name)
            return i;
    fail(format("{} has no clip {}", object().path(), name));
}

void Animation::begin(std::size_t index) {
    current_ = index;
    elapsed_ = 0;
    playing_ = true;
    clips_[index].pose(object(), 0);
}

} // namespace tolvan
