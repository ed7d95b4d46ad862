#pragma once

#include "server/voice/synthesiser.h"

#include <map>
#include <mutex>
#include <optional>

namespace tolvan::server {

/// The voice clips and pictures that the curriculum names. A URL is only ever a key into what was
/// named at start, so no request can choose a text to speak or a file to read.
class Media {
public:
    struct File {
        std::string type;
        std::string bytes;
    };

    /// `origin` is the server's own "http://host:port".
    Media(std::string origin, std::string pictureFolder, std::string cacheFolder);

    /// The URL of a text's clip. Empty when the text has nothing to say.
    std::string addVoice(Speaker speaker, const std::string& text);
    /// The URL of a picture. Throws when there is none of that name.
    std::string addPicture(const std::string& name);

    /// What stands at a URL's path. A clip is synthesised the first time. Safe from any thread.
    std::optional<File> fetch(const std::string& path);

private:
    struct Line {
        Speaker speaker;
        std::string words;
    };

    std::string clip(const std::string& name, const Line& line);

    std::string origin_;
    std::string pictureFolder_;
    std::string cacheFolder_;
    std::map<std::string, Line> lines_;
    std::map<std::string, std::string> pictureFiles_;
    std::mutex synthesising_;
};

} // namespace tolvan::server
