/*
 * Encodes a mono sine tone of the given length as MP3 in memory.
 */
#include "support/tone_mp3.h"

#include <lame/lame.h>

#include <cmath>
#include <memory>
#include <vector>

namespace tolvan {

std::string toneMp3(float seconds) {
    constexpr int rate = 22050;
    std::vector<short> tone(static_cast<std::size_t>(seconds * rate));
    // A step of 0.125 radians at 22050 samples a second makes about 439 Hz.
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = static_cast<short>(12000 * std::sin(i * 0.125));

    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
    lame_set_in_samplerate(lame.get(), rate);
    lame_set_num_channels(lame.get(), 1);
    lame_set_bWriteVbrTag(lame.get(), 0);
    lame_init_params(lame.get());

    std::vector<unsigned char> bytes(2 * tone.size() + 16384);
    const int room = static_cast<int>(bytes.size());
    int size = lame_encode_buffer(lame.get(), tone.data(), tone.data(), tone.size(), bytes.data(), room);
    // The encoder holds back its last samples until it is flushed, and the flush may use just the
    // room that is left.
    size += lame_encode_flush(lame.get(), bytes.data() + size, room - size);
    return {bytes.begin(), bytes.begin() + size};
}

} // namespace tolvan
