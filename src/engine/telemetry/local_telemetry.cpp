/*
 * Writes analytics, push and social events as lines of JSON to a local file and answers callbacks
 * on the spot. Events go through record, which shortens long strings and drops the older half of
 * the file when a new line would take it past maxFileBytes. With an empty file name nothing is
 * recorded, but the callbacks still run.
 */
#include "engine/telemetry/local_telemetry.h"

#include "engine/base/format.h"
#include "engine/base/resources.h"
#include "engine/base/strings.h"
#include "engine/storage/files.h"

#include <sys/stat.h>

namespace tolvan {
namespace {

constexpr std::size_t maxValueCharacters = 8192;

std::size_t sizeOf(const std::string& file) {
    struct stat status;
    // A file that does not exist yet counts as empty.
    return stat(file.c_str(), &status) == 0 ? status.st_size : 0;
}

} // namespace

LocalTelemetry::LocalTelemetry(std::string file) : file_(std::move(file)) {}

void LocalTelemetry::send(std::string_view event, const std::vector<Parameter>& parameters) {
    record("analytics", event, parameters);
}

void LocalTelemetry::initialize(const PushOptions& options) {
    record("push", "initialize", {{"application_id", options.applicationId}});
}

void LocalTelemetry::observeSubscription(std::function<void(const std::string&)> observer) {
    subscriptionObserver_ = std::move(observer);
}

// Grants the permission at once, then gives the observer an id from the low 32 bits of the file
// name's hash, so repeated prompts in a run yield the same id.
void LocalTelemetry::promptForPermission(std::function<void(bool)> answered) {
    record("push", "prompt", {});
    if (answered)
        answered(true);
    if (subscriptionObserver_)
        subscriptionObserver_(format("local-{:08x}", std::hash<std::string>()(file_) & 0xFFFFFFFF));
}

void LocalTelemetry::sendTag(std::string_view key, std::string_view value) {
    record("push", "tag", {{std::string(key), value}});
}

void LocalTelemetry::initialize(std::function<void()> finished, std::function<void(bool)>) {
    record("social", "initialize", {});
    // Set before the callback, so that it already holds while `finished` runs.
    socialInitialized_ = true;
    if (finished)
        finished();
}

void LocalTelemetry::activateApp() {
    record("social", "activate_app", {});
}

void LocalTelemetry::sendAppEvent(std::string_view event) {
    record("social", event, {});
}

void LocalTelemetry::record(std::string_view service, std::string_view event,
                            const std::vector<Parameter>& parameters) {
    if (file_.empty())
        return;
    Json values = Json::object();
    for (const auto& [key, value] : parameters)
        values.add(key, value.isString() ? Json(utf8::prefix(value.string(), maxValueCharacters)) : value);
    Json entry;
    entry.add("service", service);
    entry.add("event", event);
    entry.add("parameters", std::move(values));

    // The newline ends the entry and is where dropOlderHalf may cut.
    const std::string line = entry.print() + '\n';
    if (sizeOf(file_) + line.size() > maxFileBytes)
        dropOlderHalf();
    files::append(file_, line);
}

void LocalTelemetry::dropOlderHalf() {
    const std::string lines = resources::readFile(file_).value_or("");
    // Searches from half of maxFileBytes before the end, so that the cut falls between lines. If
    // that half were 10 and the file 25 bytes, the search would start at 15; a newline at 17 would
    // keep bytes 18 to 24. With no newline found, the file is emptied.
    const std::size_t cut = lines.find('\n', lines.size() - std::min(lines.size(), maxFileBytes / 2));
    files::replace(file_, cut == lines.npos ? "" : std::string_view(lines).substr(cut + 1));
}

} // namespace tolvan
