/*
 * Loads a WAV file through SDL and copies its 16-bit values into a new `Samples`, or returns null.
 */
#include "engine/audio/samples.h"

#include <SDL.h>

namespace tolvan {

std::shared_ptr<Samples> readWav(const std::string& file) {
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &bytes, &size))
        return nullptr;
    // Frees SDL's buffer on each return below, the refusal of a format included.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);
    if (format.format != AUDIO_S16SYS || format.channels > 2)
        return nullptr;

    auto samples = std::make_shared<Samples>();
    samples->rate = format.freq;
    samples->channels = format.channels;
    const auto* first = reinterpret_cast<const std::int16_t*>(bytes);
    // `size` counts bytes, so 8 bytes become 4 values.
    samples->values.assign(first, first + size / sizeof *first);
    return samples;
}

} // namespace tolvan
