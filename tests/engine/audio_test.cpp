/*
 * Checks sound playback at three levels: channels driven by a platform, the mixing of a single
 * `Playback`, and MP3 data that arrives in pieces. Most tests run without a device and move time
 * by `platform.step`, so they need no real waiting. Clips are made in memory from a constant level
 * or a generated tone, which makes their lengths and values predictable.
 */
#include "engine/audio/audio.h"

#include "engine/audio/mp3_stream.h"
#include "engine/audio/playback.h"
#include "engine/base/failure.h"
#include "engine/platform.h"
#include "support/tone_mp3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

namespace tolvan {
namespace {

// A constant level makes any jump in the output the mixer's doing. 16384 is half of the 16-bit
// range, which the mixing test reads as 0.5.
std::shared_ptr<Samples> steadyLevel(float seconds) {
    auto samples = std::make_shared<Samples>();
    samples->rate = 8000;
    samples->values.assign(static_cast<std::size_t>(seconds * samples->rate), 16384);
    return samples;
}

TEST(Audio, WithoutADeviceSoundsFollowSimulatedTime) {
    Platform platform({"", false});
    AudioChannel channel;
    channel.play(AudioClip("second", steadyLevel(1)));
    platform.step(0.6f);
    channel.pause();
    // Paused time must not count: 0.6 + 0.3 leaves the one-second clip playing, and a further 0.2
    // ends it.
    platform.step(5);
    channel.resume();
    platform.step(0.3f);
    EXPECT_TRUE(channel.isPlaying());
    platform.step(0.2f);
    EXPECT_FALSE(channel.isPlaying());

    channel.setLoop(true);
    channel.play(AudioClip("loop", steadyLevel(1)));
    platform.step(7.5f);
    EXPECT_TRUE(channel.isPlaying());

    const int failures = failureCount();
    channel.play(AudioClip("no/such_sound"));
    EXPECT_EQ(failureCount(), failures + 1);
    // The clip that failed to load is counted as a failure and does not enter the history.
    EXPECT_EQ(audio().history(), (std::vector<std::string>{"second", "loop"}));
}

TEST(Audio, ADevicePlaysInRealTime) {
    // Has to be set before the platform is made, since SDL reads it when it opens its audio.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Platform platform({"", true});
    AudioChannel channel;
    channel.play(AudioClip("short", steadyLevel(0.05f)));
    for (int i = 0; i < 1000 && channel.isPlaying(); ++i) {
        // A step of 0 leaves simulated time still, so only the device can finish the sound. The
        // loop gives up after some ten seconds.
        platform.step(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(channel.isPlaying());
}

TEST(Audio, LoopingPausingAndStoppingDoNotClick) {
    using enum Playback::State;
    Playback playback(steadyLevel(0.01f), 1, true);
    float last = 0.5f;
    for (const auto state : {Playing, Paused, Playing, Stopped}) {
        playback.state = state;
        std::vector<float> output(4096);
        playback.mixInto(output);
        // `last` carries over from one buffer to the next, so the changes of state are checked
        // too. Falling from 0.5 to 0 in steps below 0.01 takes more than 50 values.
        for (const float value : output)
            ASSERT_LT(std::abs(value - std::exchange(last, value)), 0.01f);
        EXPECT_EQ(last, state == Playing ? 0.5f : 0);
    }
    EXPECT_TRUE(playback.finished());
}

TEST(Mp3Stream, PlaysWhileItArrives) {
    Platform platform({"", false});
    const std::string file = toneMp3(2);
    Mp3Stream stream("voice");
    stream.feed(file.substr(0, file.size() / 2));
    EXPECT_NEAR(stream.clip().length(), 1, 0.15);

    AudioChannel channel;
    channel.play(stream.clip());
    // Runs past the one second that has arrived. The channel must wait for more rather than end:
    // the second half then plays through 0.8 and is over by 1.3.
    platform.step(3);
    stream.feed(file.substr(file.size() / 2));
    stream.finish();
    EXPECT_NEAR(stream.clip().length(), 2, 0.15);
    platform.step(0.8f);
    EXPECT_TRUE(channel.isPlaying());
    platform.step(0.5f);
    EXPECT_FALSE(channel.isPlaying());
}

TEST(Mp3Stream, SurvivesDamageAndExcess) {
    const std::string file = toneMp3(1);
    // A stride of 1 overwrites every byte, while 7 and 101 leave stretches of real data between
    // the damaged ones.
    for (const std::size_t stride : {1, 7, 101}) {
        std::string damaged = file;
        for (std::size_t i = 0; i < damaged.size(); i += stride)
            damaged[i] = static_cast<char>(i * 37);
        Mp3Stream stream("damaged");
        stream.feed(damaged);
        EXPECT_LT(stream.clip().length(), 2);
    }
    Mp3Stream endless("endless");
    for (int i = 0; i < 300; ++i)
        endless.feed(file);
    // The allowed range ends exactly at `maxSamples`, so the clip may stop up to 4096 short of the
    // limit but not pass it.
    EXPECT_NEAR(endless.clip().samples()->values.size(), Mp3Stream::maxSamples - 2048, 2048);
}

} // namespace
} // namespace tolvan
