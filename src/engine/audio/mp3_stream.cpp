/*
 * Turns arriving MP3 bytes into 16-bit mono samples with mpg123, appending them to a `Samples`
 * that playback may be reading. `feed` hands over bytes and drains the decoder; `finish` drops the
 * decoder and marks the samples complete. A null `decoder_` therefore means the stream is over,
 * and later bytes are ignored.
 */
#include "engine/audio/mp3_stream.h"

#include "engine/audio/samples.h"

#include <mpg123.h>

namespace tolvan {

struct Mp3Stream::Decoder {
    Decoder() {
        mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_MONO_MIX | MPG123_SKIP_ID3V2, 0);
        mpg123_format_none(handle);
        mpg123_format2(handle, 0, MPG123_MONO, MPG123_ENC_SIGNED_16);
        mpg123_open_feed(handle);
    }
    ~Decoder() { mpg123_delete(handle); }

    /// Decodes all that has been fed. False when the clip can take no more.
    bool drainInto(Samples& samples) {
        for (;;) {
            std::int16_t block[4096];
            std::size_t size = 0;
            const int result = mpg123_read(handle, block, sizeof block, &size);

            // Taken after decoding, so the mixer, which locks the same mutex, waits for a copy at
            // most.
            const std::lock_guard lock(samples.mutex);
            const std::size_t count = size / sizeof *block;
            if (samples.values.size() + count > maxSamples)
                return false;
            samples.values.insert(samples.values.end(), block, block + count);
            if (result == MPG123_NEW_FORMAT) {
                long rate = 0;
                mpg123_getformat(handle, &rate, nullptr, nullptr);
                // A `Samples` has a single rate. The first format sets it; a change from 44100 to
                // 22050 after samples have arrived ends the clip.
                if (rate <= 0 || (rate != samples.rate && !samples.values.empty()))
                    return false;
                samples.rate = static_cast<int>(rate);
            } else if (result != MPG123_OK) {
                // Needing more input is the normal way out. Anything else ends the clip.
                return result == MPG123_NEED_MORE;
            }
        }
    }

    mpg123_handle* handle = mpg123_new(nullptr, nullptr);
};

Mp3Stream::Mp3Stream(std::string clipName)
    : decoder_(std::make_unique<Decoder>()), clip_(std::move(clipName), std::make_shared<Samples>()) {
    clip_.samples()->growing = true;
}

Mp3Stream::~Mp3Stream() {
    finish();
}

void Mp3Stream::feed(std::string_view bytes) {
    if (!decoder_ || bytes.empty())
        return;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (mpg123_feed(decoder_->handle, data, bytes.size()) != MPG123_OK ||
        !decoder_->drainInto(*clip_.samples()))
        finish();
}

// May run more than once, after a failed `feed`, by the owner and on destruction; repeating it
// changes nothing.
void Mp3Stream::finish() {
    decoder_.reset();
    const auto samples = clip_.samples();
    const std::lock_guard lock(samples->mutex);
    samples->growing = false;
}

} // namespace tolvan
