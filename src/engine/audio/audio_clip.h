#pragma once

#include <memory>
#include <string>

namespace tolvan {

struct Samples;

/// A sound, cheap to copy. A shipped one is in memory only while it plays.
class AudioClip {
public:
    /// No clip: playing it does nothing.
    AudioClip() = default;
    /// "ui/close" is content/sound/ui/close.wav. A missing file is reported as a failure when used.
    explicit AudioClip(std::string name) : name_(std::move(name)) {}
    AudioClip(std::string name, std::shared_ptr<Samples> samples)
        : name_(std::move(name)), samples_(std::move(samples)) {}

    explicit operator bool() const { return !name_.empty(); }
    bool operator==(const AudioClip&) const = default;

    const std::string& name() const { return name_; }
    /// In seconds; for a clip that is still arriving, as much as there is so far.
    float length() const;
    /// Loads the sound if need be; nothing when there is none.
    std::shared_ptr<Samples> samples() const;

private:
    std::string name_;
    std::shared_ptr<Samples> samples_;
};

} // namespace tolvan
