/*
 * Feeds a growing HTTP body into an MP3 decoder in small helpings. The caller polls settled, calls
 * begin once, then calls decodeMore each frame while the clip plays.
 */
#include "services/voice_download.h"

#include "engine/base/format.h"

namespace tolvan {
namespace {

constexpr float playableProgress = 0.8f;
constexpr float secondsPerHelping = 0.5f;
constexpr std::size_t bytesPerFeed = 1024;

} // namespace

VoiceDownload::VoiceDownload(const std::string& url) : transfer_(http().send({"GET", url})), stream_(url) {}

bool VoiceDownload::settled() const {
    return transfer_.done() || transfer_.progress() >= playableProgress;
}

std::string VoiceDownload::begin() {
    // An error after 80% of the transfer is let through, so what has arrived can still play.
    if (transfer_.networkError() && transfer_.progress() < playableProgress)
        return transfer_.error();
    if (transfer_.status() != 200)
        return format("HTTP status {}", transfer_.status());
    decodeMore();
    return clip().length() > 0 ? "" : "Not an MP3";
}

void VoiceDownload::decodeMore() {
    const std::string_view body = transfer_.body();
    // A clip 2 seconds long is decoded until it reaches 2.5 seconds or the received bytes run out.
    const float goal = clip().length() + secondsPerHelping;
    while (bytesFed_ < body.size() && clip().length() < goal) {
        const std::string_view bytes = body.substr(bytesFed_, bytesPerFeed);
        stream_.feed(bytes);
        bytesFed_ += bytes.size();
    }
    // More bytes may still come until the transfer is done, so the stream is not finished merely
    // because it has caught up.
    if (transfer_.done() && bytesFed_ == body.size())
        stream_.finish();
}

} // namespace tolvan
