/*
 * Speaks words with Flite and packs the sound as a mono MP3 with LAME. `synthesise` picks a voice,
 * has the wave made and passes it to `encode`. Flite and each voice are set up once, on first use,
 * and kept for later calls.
 */
#include "server/voice/synthesiser.h"

#include "engine/base/failure.h"

#include <flite/flite.h>
#include <lame/lame.h>
#include <memory>

// The voice libraries come without headers.
extern "C" {
cst_voice* register_cmu_us_rms(const char* folder);
cst_voice* register_cmu_us_slt(const char* folder);
}

namespace tolvan::server {
namespace {

constexpr int kilobitsPerSecond = 48;
// LAME's scale runs from 0, the best and slowest, to 9, the quickest.
constexpr int quickEncoding = 7;

cst_voice* mentorVoice() {
    static cst_voice* const voice = register_cmu_us_rms(nullptr);
    return voice;
}

cst_voice* childVoice() {
    static cst_voice* const voice = [] {
        cst_voice* adult = register_cmu_us_slt(nullptr);
        // Sets the mean and spread of the pitch on the registered voice itself, so it is done
        // once, inside the static's initialiser.
        flite_feat_set_float(adult->features, "int_f0_target_mean", 235);
        flite_feat_set_float(adult->features, "int_f0_target_stddev", 32);
        return adult;
    }();
    return voice;
}

std::string encode(const cst_wave& wave) {
    const std::unique_ptr<lame_global_flags, int (*)(lame_t)> encoder(lame_init(), lame_close);
    lame_t lame = encoder.get();
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_in_samplerate(lame, wave.sample_rate);
    lame_set_brate(lame, kilobitsPerSecond);
    lame_set_quality(lame, quickEncoding);
    // Without this LAME would put a tag frame first, meant to be filled in after encoding.
    lame_set_bWriteVbrTag(lame, 0);
    if (lame_init_params(lame) < 0)
        fail("the MP3 encoder could not start");

    // LAME's own worst case for the samples, and as much again as a flush may write.
    const int capacity = wave.num_samples * 5 / 4 + 2 * 7200;
    std::string mp3(capacity, '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(mp3.data());
    const int body = lame_encode_buffer(lame, wave.samples, wave.samples, wave.num_samples, bytes, capacity);
    // An encoding error is passed on as `tail`, so one check covers both calls.
    const int tail = body < 0 ? body : lame_encode_flush(lame, bytes + body, capacity - body);
    if (tail < 0)
        fail("a voice clip could not be encoded");
    mp3.resize(body + tail);
    return mp3;
}

} // namespace

std::string synthesise(Speaker speaker, const std::string& words) {
    // Must come before a voice is registered.
    [[maybe_unused]] static const int started = flite_init();
    cst_voice* voice = speaker == Speaker::Zarel ? mentorVoice() : childVoice();
    const std::unique_ptr<cst_wave, void (*)(cst_wave*)> wave(flite_text_to_wave(words.c_str(), voice),
                                                              delete_wave);
    if (!wave)
        fail("a voice clip could not be synthesised");
    return encode(*wave);
}

} // namespace tolvan::server
