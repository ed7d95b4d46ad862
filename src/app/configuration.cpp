/*
 * Turns the command line and one environment variable into a `Configuration`, and that into the
 * options the engine starts with. `readCommandLine` ties each option to a field or a callback, so
 * parsing fills the object in place. `configureApp` takes the result, sets up the API client and
 * then gathers the scene table, size, seed and limits.
 */
#include "app/configuration.h"

#include "app/scenes.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "services/api_helper.h"

#include <CLI/CLI.hpp>

#include <random>

namespace tolvan {
namespace {

// "540x960" gives {540, 960}. A side that is no number becomes 0 and so falls below the minimum of
// 100.
Vec2 parseSize(const std::string& text) {
    const std::vector<std::string> sides = split(text, 'x');
    const int width = parseInt(sides.front()).value_or(0);
    const int height = parseInt(sides.back()).value_or(0);
    // The count catches what the sides alone would let through: "500" has the same front and back,
    // and "500x600x700" has two good ends.
    if (sides.size() != 2 || std::min(width, height) < 100 || std::max(width, height) > 8192)
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each from 100 to 8192");
    return {static_cast<float>(width), static_cast<float>(height)};
}

} // namespace

Configuration readCommandLine(int argc, char** argv, const std::string& description) {
    // The options below refer to the fields of this object, so it must outlive the parsing.
    // Defaults have to be in place before `capture_default_str` reads them for the help text.
    Configuration configuration{.apiUrl = "", .dataDir = defaultDataDir()};
    CLI::App line{description};
    line.failure_message(CLI::FailureMessage::help);
    line.add_option("--api-url", configuration.apiUrl, "The server's base URL, ending in /api/v1/")
        ->required();
    line.add_option("--data-dir", configuration.dataDir, "Where the settings are kept")
        ->capture_default_str();
    line.add_option("--seed", configuration.seed, "Makes the games' draws repeatable");
    // The error `parseSize` throws is a kind of `CLI::ParseError`, so it reaches the handler below
    // like any other bad option.
    line.add_option_function<std::string>(
        "--size", [&](const std::string& text) { configuration.size = parseSize(text); },
        "The window's pixels in portrait [540x960]");
    line.add_option("--push-app-id", configuration.pushApplicationId, "The push service's application id");
    HttpLimits& limits = configuration.httpLimits;
    // From one second to one day, 86400 seconds. Zero is refused.
    const auto seconds = CLI::Range(1, 24 * 60 * 60);
    line.add_option("--connect-timeout", limits.connectSeconds, "Seconds to reach a server")
        ->capture_default_str()
        ->check(seconds);
    line.add_option("--stall-timeout", limits.stallSeconds,
                    format("Seconds after which a request that moves under {} bytes a second fails",
                           limits.stallBytesPerSecond))
        ->capture_default_str()
        ->check(seconds);
    line.add_option("--request-timeout", limits.deadlineSeconds, "Seconds after which any request fails")
        ->capture_default_str()
        ->check(seconds);
    try {
        line.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // `--help` also arrives as an exception. `line.exit` prints the fitting text and gives 0
        // for help, another code for an error.
        std::exit(line.exit(error));
    }
    // Not an option, since other users can read a command line.
    if (const char* token = std::getenv("TOLVAN_DEFAULT_TOKEN"))
        configuration.defaultToken = token;
    return configuration;
}

EngineOptions configureApp(const Configuration& configuration) {
    if (!ApiHelper::configure(configuration.apiUrl, configuration.defaultToken))
        fail("the API URL must begin with https:// unless it is on this computer");
    // Only an absent seed is drawn at random; a seed of 0 is used as given.
    return {.platform = {.dataDir = configuration.dataDir, .httpLimits = configuration.httpLimits},
            .scenes = sceneTable(configuration),
            .size = configuration.size,
            .seed = configuration.seed ? *configuration.seed : std::random_device()()};
}

} // namespace tolvan
