#pragma once

#include "engine/net/http.h"

#include <memory>
#include <string>

namespace tolvan {

struct PlatformOptions {
    /// Where the settings and the telemetry file live; created when missing. Empty keeps nothing on disk.
    std::string dataDir;
    /// False opens no audio device and no keyring.
    bool devices = true;
    HttpLimits httpLimits{};
};

/// Owns the services that know nothing of scenes. While it lives, and there is one at a time, `http()`,
/// `settings()`, `credentials()`, `analytics()`, `push()`, `social()` and `audio()` are valid.
class Platform {
public:
    explicit Platform(const PlatformOptions& options);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    /// Once a frame: moves requests and sound along and saves changed settings.
    void step(float realSeconds);
    /// Blocks until the requests in flight are done. Each is waited for `patience` seconds at most.
    void awaitRequests(float patience = 2);
    /// At exit: gives detached requests a moment to end.
    void finishRequests();

    struct Services;

private:
    std::unique_ptr<Services> services_;
};

/// The app's folder in the user's data folder.
std::string defaultDataDir();

} // namespace tolvan
