/*
 * Builds the services for files, sound, requests and telemetry, and makes them available through
 * free functions. A single pointer leads to them; it is set once all are built and cleared before
 * they are destroyed, so a call outside that time fails with a message. The data folder is
 * prepared first because several services get their paths from it.
 */
#include "engine/platform.h"

#include "engine/audio/audio.h"
#include "engine/base/failure.h"
#include "engine/base/log.h"
#include "engine/net/http.h"
#include "engine/storage/credentials.h"
#include "engine/storage/settings.h"
#include "engine/telemetry/local_telemetry.h"

#include <cstdlib>
#include <filesystem>

namespace tolvan {
namespace {

namespace fs = std::filesystem;

/// Creates the data folder and returns its full path; empty when nothing can be kept.
std::string prepareFolder(const std::string& folder) {
    if (folder.empty())
        return "";
    std::error_code error;
    // True only if the folder was newly made, so the permissions of an existing one are left
    // alone.
    if (fs::create_directories(folder, error))
        fs::permissions(folder, fs::perms::owner_all, error);
    if (fs::is_directory(folder, error))
        return fs::canonical(folder, error);
    log::warning("Cannot create {}; nothing will be saved", folder);
    return "";
}

std::string fileIn(const std::string& folder, const char* name) {
    // Without this case, an empty folder would lead to a file in the root directory.
    return folder.empty() ? "" : folder + '/' + name;
}

} // namespace

struct Platform::Services {
    Services(const std::string& folder, const PlatformOptions& options)
        : settings(fileIn(folder, "settings.json")), credentials(options.devices ? folder : ""),
          telemetry(fileIn(folder, "telemetry.jsonl")), audio(options.devices), http(options.httpLimits) {}

    // Members are built in this order and destroyed in reverse, so requests go first and settings
    // last.
    Settings settings;
    Credentials credentials;
    LocalTelemetry telemetry;
    Audio audio;
    Http http;
};

namespace {

Platform::Services* current = nullptr;

Platform::Services& services() {
    if (!current)
        fail("There is no Platform");
    return *current;
}

} // namespace

Platform::Platform(const PlatformOptions& options) {
    if (current)
        fail("There is a Platform already");
    services_ = std::make_unique<Services>(prepareFolder(options.dataDir), options);
    current = services_.get();
}

Platform::~Platform() {
    current = nullptr;
}

void Platform::step(float realSeconds) {
    services_->http.pump();
    services_->audio.step(realSeconds);
    // Comes last, so that settings changed earlier in this step are saved in the same frame.
    services_->settings.saveChanges();
}

void Platform::awaitRequests(float patience) {
    services_->http.awaitAll(patience);
}

void Platform::finishRequests() {
    services_->http.awaitDetached(2);
}

std::string defaultDataDir() {
    // A relative path is ignored, as the XDG rules demand. Without HOME, the folder ends up below
    // the working directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::string(data) + "/tolvan";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/tolvan";
}

Http& http() {
    return services().http;
}

Settings& settings() {
    return services().settings;
}

Credentials& credentials() {
    return services().credentials;
}

// Analytics, push and social are all served by the one telemetry object.
Analytics& analytics() {
    return services().telemetry;
}

Push& push() {
    return services().telemetry;
}

Social& social() {
    return services().telemetry;
}

Audio& audio() {
    return services().audio;
}

} // namespace tolvan
