/*
 * Gets a clip's samples: those it was built with, or a WAV file shared by all clips of that name.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/samples.h"
#include "engine/base/failure.h"
#include "engine/base/resources.h"

#include <map>

namespace tolvan {

float AudioClip::length() const {
    const auto sound = samples();
    return sound ? sound->seconds() : 0;
}

std::shared_ptr<Samples> AudioClip::samples() const {
    if (samples_ || name_.empty())
        return samples_;

    // Weak pointers, so the samples are freed with their last user and read again at the next use.
    static std::map<std::string, std::weak_ptr<Samples>> inUse;
    auto sound = inUse[name_].lock();
    if (!sound)
        inUse[name_] = sound = readWav(resources::path("sound/" + name_ + ".wav"));
    if (!sound)
        reportFailure("No sound named " + name_);
    return sound;
}

} // namespace tolvan
