#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tolvan {

/// Decoded sound, shared by the clips and the mixer.
struct Samples {
    std::size_t frames() const { return values.size() / channels; }
    float seconds() const { return static_cast<float>(frames()) / rate; }

    int rate = 44100;
    int channels = 1;
    /// Interleaved.
    std::vector<std::int16_t> values;
    /// A download is still adding to it.
    bool growing = false;
    /// Held by the main thread to change any of the above, and by the device's thread to read it.
    std::mutex mutex;
};

/// Reads a 16-bit PCM WAV file of one or two channels; nothing for any other file.
std::shared_ptr<Samples> readWav(const std::string& file);

} // namespace tolvan
