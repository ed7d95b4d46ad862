#pragma once

#include "engine/audio/mp3_stream.h"
#include "engine/net/http.h"

namespace tolvan {

/// An MP3 on its way from a URL, decoded a little each frame so that no frame pays for all of it.
class VoiceDownload {
public:
    /// The clip is named after the URL.
    explicit VoiceDownload(const std::string& url);

    /// Enough has come to start playing, or no more will.
    bool settled() const;
    /// Decodes the opening of a settled download. Returns why it cannot be played; empty when it can.
    std::string begin();
    void decodeMore();

    const AudioClip& clip() const { return stream_.clip(); }

private:
    HttpTransfer transfer_;
    Mp3Stream stream_;
    std::size_t bytesFed_ = 0;
};

} // namespace tolvan
