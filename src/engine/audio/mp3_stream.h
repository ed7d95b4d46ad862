#pragma once

#include "engine/audio/audio_clip.h"

#include <string_view>

namespace tolvan {

/// Decodes an MP3 as its bytes arrive, into a clip that may already be playing. Should playback catch up
/// with the download, it waits. Damage is skipped where possible and otherwise ends the clip.
class Mp3Stream {
public:
    /// Over two minutes at 44.1 kHz. The rest of a longer clip is dropped.
    static constexpr std::size_t maxSamples = 6'000'000;

    explicit Mp3Stream(std::string clipName);
    Mp3Stream(const Mp3Stream&) = delete;
    ~Mp3Stream();

    /// The next bytes of the file.
    void feed(std::string_view bytes);
    /// No more will come. The clip stays usable, also beyond the life of the stream.
    void finish();

    const AudioClip& clip() const { return clip_; }

private:
    struct Decoder;

    std::unique_ptr<Decoder> decoder_;
    AudioClip clip_;
};

} // namespace tolvan
