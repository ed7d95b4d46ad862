#pragma once

#include "engine/engine.h"

namespace tolvan {

/// What differs from one deployment or run to the next.
struct Configuration {
    std::string apiUrl;
    std::string dataDir;
    /// Sent until a child has signed in.
    std::string defaultToken{};
    std::string pushApplicationId{};
    /// The window's pixels in portrait.
    Vec2 size{540, 960};
    /// Drawn afresh when absent.
    std::optional<std::uint64_t> seed{};
    /// When a request to the server, or for a voice or a picture, gives up.
    HttpLimits httpLimits{};
};

/// Reads the command line. After --help, or usage for a bad option, the program exits.
Configuration readCommandLine(int argc, char** argv, const std::string& description);

/// Points the API client at the server, and gives the engine the app's scenes. Fails for an API URL
/// that is neither https nor on loopback.
EngineOptions configureApp(const Configuration& configuration);

} // namespace tolvan
