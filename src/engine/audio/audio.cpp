/*
 * Plays sounds by mixing them into one stereo stream. Channels and one-off sounds both go through
 * `Audio::start`, which adds a `Playback` to the mixer's list; SDL's audio thread then calls `mix`
 * to add them up. The list is guarded by the mixer's mutex, while pausing, stopping and volume
 * reach a playback through its own fields. `step` opens the device when the first sound is there,
 * moves sounds along when no device does, and clears out finished ones.
 */
#include "engine/audio/audio.h"

#include "engine/audio/playback.h"
#include "engine/base/log.h"
#include "engine/base/math.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace tolvan {
namespace {

constexpr std::size_t historyLength = 256;
constexpr std::size_t maxPlaybacks = 48;

/// Rounds off the peaks of sounds that pile up, which would otherwise crackle.
float limited(float value) {
    // Values up to 0.8 pass unchanged and louder ones bend smoothly towards 1: 1.0 becomes about
    // 0.95, and 2.0 just about 1.
    constexpr float knee = 0.8f;
    const float excess = std::abs(value) - knee;
    return excess <= 0 ? value : std::copysign(knee + (1 - knee) * std::tanh(excess / (1 - knee)), value);
}

// Changes the state only if it is still `from`. A sound that has ended meanwhile on the audio
// thread stays stopped and is not revived by `resume`.
void change(Playback* playback, Playback::State from, Playback::State to) {
    if (playback)
        playback->state.compare_exchange_strong(from, to);
}

} // namespace

void AudioChannel::play(const AudioClip& clip) {
    stop();
    playback_ = audio().start(clip, volume_, loop_);
}

void AudioChannel::pause() {
    change(playback_.get(), Playback::State::Playing, Playback::State::Paused);
}

void AudioChannel::resume() {
    change(playback_.get(), Playback::State::Paused, Playback::State::Playing);
}

// Gives up only the channel's share. The mixer holds its own pointer until the playback is
// finished.
void AudioChannel::stop() {
    if (playback_)
        playback_->state = Playback::State::Stopped;
    playback_.reset();
}

bool AudioChannel::isPlaying() const {
    return playback_ && playback_->state == Playback::State::Playing;
}

void AudioChannel::setVolume(float volume) {
    volume_ = clamp01(volume);
    if (playback_)
        playback_->volume = volume_;
}

void AudioChannel::setLoop(bool loop) {
    loop_ = loop;
    if (playback_)
        playback_->loop = loop;
}

struct Audio::Mixer {
    ~Mixer() {
        // Closing the device waits for a running callback, so the list and the mutex are still
        // there for its last call.
        if (device)
            SDL_CloseAudioDevice(device);
        if (initialized)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void openDevice() {
        SDL_AudioSpec format{};
        format.freq = Playback::outputRate;
        format.format = AUDIO_F32SYS;
        format.channels = 2;
        format.samples = 1024;
        format.userdata = this;
        format.callback = [](void* self, Uint8* bytes, int size) {
            static_cast<Mixer*>(self)->mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
        };
        initialized = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        // With 0 for allowed changes, SDL converts to the hardware's format itself, and `mix` can
        // count on stereo floats at `outputRate`.
        if (initialized)
            device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
        // SDL opens a device paused, so it has to be set going.
        if (device)
            SDL_PauseAudioDevice(device, 0);
        else
            log::warning("Playing without sound: {}", SDL_GetError());
    }

    void mix(std::span<float> output) {
        // Each playback adds to what is there, so the buffer must start at zero, and limiting must
        // wait until the sum is complete.
        std::ranges::fill(output, 0);
        const std::lock_guard lock(mutex);
        for (const auto& playback : playbacks)
            playback->mixInto(output);
        std::ranges::transform(output, output.begin(), limited);
    }

    /// False also once the device has been unplugged.
    bool sounding() const { return device && SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_PLAYING; }

    bool initialized = false;
    SDL_AudioDeviceID device = 0;
    std::mutex mutex;
    std::vector<std::shared_ptr<Playback>> playbacks;
};

Audio::Audio(bool useDevice) : mixer_(std::make_unique<Mixer>()), deviceWanted_(useDevice) {}

Audio::~Audio() = default;

void Audio::play(const AudioClip& clip, float volume) {
    // `start` takes the volume as it is, so it is clamped here; a channel has clamped its own in
    // `setVolume`.
    start(clip, clamp01(volume), false);
}

std::shared_ptr<Playback> Audio::start(const AudioClip& clip, float volume, bool loop) {
    // Fetched before the lock is taken, since reading a file would hold up the audio thread.
    auto samples = clip.samples();
    if (!samples)
        return nullptr;
    if (history_.size() == historyLength)
        history_.erase(history_.begin());
    history_.push_back(clip.name());

    const std::lock_guard lock(mixer_->mutex);
    std::erase_if(mixer_->playbacks, [](const auto& playback) { return playback->finished(); });
    // Sounds held by channels are never dropped for room: if all 48 are held, the list grows to
    // 49.
    if (mixer_->playbacks.size() >= maxPlaybacks) {
        // The oldest sound that no channel holds makes room.
        const auto spare = std::ranges::find_if(
            mixer_->playbacks, [](const auto& playback) { return playback.use_count() == 1; });
        if (spare != mixer_->playbacks.end())
            mixer_->playbacks.erase(spare);
    }
    return mixer_->playbacks.emplace_back(std::make_shared<Playback>(std::move(samples), volume, loop));
}

void Audio::step(float realSeconds) {
    // Opening a device can be slow, so it waits for the first sound rather than delay the first picture.
    if (deviceWanted_ && !mixer_->playbacks.empty()) {
        // Cleared before the attempt, so a device that fails to open is tried, and logged, only
        // once.
        deviceWanted_ = false;
        mixer_->openDevice();
    }
    const bool silent = !mixer_->sounding();
    const std::lock_guard lock(mixer_->mutex);
    if (silent)
        for (const auto& playback : mixer_->playbacks)
            playback->skip(realSeconds);
    std::erase_if(mixer_->playbacks, [](const auto& playback) { return playback->finished(); });
}

} // namespace tolvan
