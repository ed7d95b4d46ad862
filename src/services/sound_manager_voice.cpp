/*
 * Checks voice URLs, streams voices and types questions beside them. Every start ends up in
 * playVoice, which silences the earlier voice, polls a VoiceDownload until it can play, then keeps
 * decoding while the clip sounds. Because these tasks overlap, each remembers the value of
 * voiceTurn_ it began with and compares it after waiting, to learn whether it was stopped or
 * replaced.
 */
#include "services/sound_manager.h"

#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/pool_seconds.h"
#include "services/voice_download.h"

#include <strings.h>

#include <algorithm>

namespace tolvan {
namespace {

constexpr float secondsPerLetter = 0.06f;
constexpr float voicePollSeconds = 0.1f;

bool isHostCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.' || c == '-';
}

bool isUrlCharacter(char c) {
    return isHostCharacter(c) || std::string_view("~:/?#[]@!$&'()*+,;=").find(c) != std::string_view::npos;
}

} // namespace

bool SoundManager::IsValidURL(std::string_view URL) {
    for (const std::string_view scheme : {"http://", "https://"}) {
        // The size is checked first, since a string_view has no terminator to stop the comparison.
        if (URL.size() >= scheme.size() && strncasecmp(URL.data(), scheme.data(), scheme.size()) == 0) {
            URL.remove_prefix(scheme.size());
            break;
        }
    }
    // Host characters are URL characters too, so it is enough to try the shortest possible host.
    const std::size_t dot = URL.find('.', 1);
    return dot != URL.npos && dot + 2 < URL.size() &&
           std::ranges::all_of(URL.substr(0, dot + 2), isHostCharacter) &&
           std::ranges::all_of(URL, isUrlCharacter);
}

void SoundManager::StartVoiceAudio(const std::string& _urlPath, bool _displayZarel) {
    if (validUrl(_urlPath))
        latestVoice_ = start(playVoice(_urlPath, _displayZarel ? &_speakingZarel->object() : nullptr));
}

void SoundManager::StartVoiceAudio(const std::string& _urlPath, bool _displayZarel, Ref<Object> m_zarelGO) {
    _zarelGO = m_zarelGO;
    // Without a speaker of its own the voice falls back to the portrait, or to no speaker when
    // none is wanted.
    if (!_displayZarel || !_zarelGO)
        StartVoiceAudio(_urlPath, _displayZarel);
    else if (validUrl(_urlPath))
        latestVoice_ = start(playVoice(_urlPath, _zarelGO));
}

Task SoundManager::StartVoiceAudioWait(std::string _urlPath, bool _displayZarel) {
    if (validUrl(_urlPath)) {
        StartVoiceAudio(_urlPath, _displayZarel);
        // A copy of the handle, since a newer voice overwrites latestVoice_ while this one is
        // awaited.
        const TaskHandle voice = latestVoice_;
        co_await voice;
    }
    co_await PoolSeconds::Get(0.01f);
}

void SoundManager::StopVoiceAudio() {
    ++voiceTurn_;
    _voiceAudioSource->stop();
    hideSpeaker();
}

// The URL is taken by value because the task outlives the call that started it.
Task SoundManager::playVoice(std::string url, Ref<Object> speaker) {
    StopVoiceAudio();
    // Read after StopVoiceAudio has raised the counter. Read before, it would differ at once and
    // the voice would cancel itself.
    const unsigned turn = voiceTurn_;
    VoiceDownload download(url);
    for (int polls = 0; !download.settled(); ++polls) {
        // With polls 0.1 seconds apart, the fiftieth brings the product to 5 and the voice is
        // given up.
        if (polls * voicePollSeconds >= longestVoiceWait) {
            log::debug("error The voice took too long to come");
            co_return;
        }
        co_await PoolSeconds::Get(voicePollSeconds);
        // The counter has moved on, so another voice or a stop came during the wait.
        if (turn != voiceTurn_)
            co_return;
    }
    if (const std::string error = download.begin(); !error.empty()) {
        log::debug("error {}", error);
        co_await PoolSeconds::Get(0.1f);
        co_return;
    }

    _voiceAudioSource->play(download.clip());
    showSpeaker(speaker);
    // The clip grows while it plays. Should the download stall, the voice ends with what has come.
    for (const double begun = gameTime().now(); gameTime().now() - begun < download.clip().length();) {
        co_await nextFrame();
        download.decodeMore();
    }
    // A newer voice may be showing its own speaker by now, which this one must leave alone.
    if (turn == voiceTurn_)
        hideSpeaker();
}

void SoundManager::showSpeaker(Ref<Object> speaker) {
    shownSpeaker_ = speaker;
    if (speaker)
        speaker->setActive(true);
}

void SoundManager::hideSpeaker() {
    // The field is emptied as it is read, so a second call finds nothing to hide.
    if (const Ref<Object> speaker = std::exchange(shownSpeaker_, nullptr))
        speaker->setActive(false);
}

Task SoundManager::setQuestionText(Ref<Text> quesText, std::string text, std::string _audioUrl) {
    if (validUrl(_audioUrl)) {
        quesText->setText("");
        // Started without being awaited, so the letters appear while the voice loads and plays.
        start(typeEffect(quesText, text));
    } else {
        quesText->setText(text);
    }
    Task voice = StartVoiceAudioWait(_audioUrl, true);
    co_await voice;
}

Task SoundManager::typeEffect(Ref<Text> quesText, std::string text) {
    return quesText->type(std::move(text), secondsPerLetter);
}

} // namespace tolvan
