/*
 * Runs HTTP requests side by side on one curl multi handle. Sending builds a connection that
 * shares a state object with the handle given to the caller; pumping lets curl move the sockets,
 * records results in that state, then drops connections that are done or whose handle is gone. The
 * two waiting operations repeat a short poll and a pump. Nothing here takes a lock, so a client
 * and its handles belong on one thread.
 */
#include "engine/net/http.h"

#include "engine/base/format.h"
#include "engine/base/math.h"

#include <curl/curl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

namespace tolvan {

struct HttpTransfer::State {
    bool done = false;
    bool detached = false;
    int status = 0;
    float progress = 0;
    std::string networkError;
    std::string body;
};

bool HttpTransfer::done() const {
    return state_->done;
}

int HttpTransfer::status() const {
    return state_->status;
}

bool HttpTransfer::networkError() const {
    return !state_->networkError.empty();
}

// A network error wins: a status 500 whose body was cut short counts as a network error alone, so
// the two are never both true.
bool HttpTransfer::httpError() const {
    return !networkError() && status() >= 400;
}

std::string HttpTransfer::error() const {
    return httpError() ? format("HTTP status {}", status()) : state_->networkError;
}

const std::string& HttpTransfer::body() const {
    return state_->body;
}

float HttpTransfer::progress() const {
    return state_->progress;
}

void HttpTransfer::detach() {
    state_->detached = true;
}

void HttpTransfer::abort() {
    if (state_->done)
        return;
    // The next pump removes the connection with the others that are done.
    state_->done = true;
    state_->networkError = "Aborted";
}

namespace {

// curl always passes 1 as the second argument, so `count` is the number of bytes. They are already
// decompressed, so the limit holds for the unpacked size. Refusing a chunk makes curl fail the
// transfer.
std::size_t receive(char* bytes, std::size_t, std::size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    if (body.size() + count > Http::maxBodyBytes)
        return CURL_WRITEFUNC_ERROR;
    body.append(bytes, count);
    return count;
}

/// A line break would let a value, such as a token that a server sent, add headers of its own.
bool breaksLine(const HttpHeader& header) {
    return (header.name + header.value).find_first_of("\r\n") != std::string::npos;
}

/// Parsing the whole certificate bundle costs several frames; the folder is read one file at a time.
void preferCertificateFolder(CURL* easy) {
    // curl reports its built-in folder here. Clearing the bundle leaves that folder as the source;
    // without a readable folder the bundle stays in use.
    const char* folder = nullptr;
    curl_easy_getinfo(easy, CURLINFO_CAPATH, &folder);
    if (folder && access(folder, R_OK) == 0)
        curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
}

} // namespace

struct Http::Pool {
    Pool() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    // Every easy handle must be gone by now: Http declares its connections after the pool, so they
    // are destroyed first.
    ~Pool() {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    CURLM* multi = nullptr;
};

// One curl easy handle and what must live as long as it. curl copies the strings it is given, but
// keeps bare pointers to the header list, the body and the state.
struct Http::Connection {
    Connection(CURLM* multi, const HttpRequest& request, const HttpLimits& limits,
               std::shared_ptr<HttpTransfer::State> shared)
        : multi(multi), state(std::move(shared)) {
        setDestination(request.url);
        setContent(request);
        setLimits(limits);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise aborting a request waits for its name look-up.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &state->body);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, state.get());
        curl_multi_add_handle(multi, easy);
    }

    ~Connection() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    void setDestination(const std::string& url) {
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_DEFAULT_PROTOCOL, "http");
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
        // An empty proxy name overrides proxies from the environment, to which "localhost" would
        // mean their own machine.
        if (isLoopbackUrl(url))
            curl_easy_setopt(easy, CURLOPT_PROXY, "");
        preferCertificateFolder(easy);
    }

    void setContent(const HttpRequest& request) {
        // "Name;" is how curl spells an empty value, and "Name:" drops one of its own headers.
        for (const auto& [name, value] : request.headers)
            headers = curl_slist_append(headers, (value.empty() ? name + ";" : name + ": " + value).c_str());
        headers = curl_slist_append(headers, "Expect:");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        if (request.method == "GET")
            return;
        // The size comes first because curl copies that many bytes in the next call; otherwise it
        // would stop at a zero byte.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        if (request.method != "POST")
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }

    void setLimits(const HttpLimits& limits) {
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(limits.connectSeconds));
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.stallSeconds));
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(limits.stallBytesPerSecond));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(limits.deadlineSeconds));
    }

    void readProgress() {
        long status = 0;
        curl_off_t received = 0;
        curl_off_t length = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(easy, CURLINFO_SIZE_DOWNLOAD_T, &received);
        curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        state->status = static_cast<int>(status);
        // A whole answer is 1 even when empty or of unknown length. Otherwise 3,000 of 12,000
        // bytes give 0.25, and a failed request keeps its last share.
        if (state->done && state->networkError.empty())
            state->progress = 1;
        else if (length > 0 && !state->body.empty())
            state->progress = clamp01(static_cast<float>(received) / length);
    }

    // A count of 1 means that the connection alone still holds the state, so the caller's handle
    // has been destroyed.
    bool abandoned() const { return state.use_count() == 1 && !state->detached; }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    std::shared_ptr<HttpTransfer::State> state;
    float secondsAwaited = 0;
};

Http::Http(HttpLimits limits) : limits_(limits), pool_(std::make_unique<Pool>()) {}

// Handles may outlive the client, so their requests are marked as ended; otherwise a caller could
// wait for them forever.
Http::~Http() {
    for (const auto& connection : connections_) {
        connection->state->done = true;
        connection->state->networkError = "Aborted";
    }
}

// Nothing is sent until the next pump. A refused header yields a handle that is already done and
// never gets a connection.
HttpTransfer Http::send(const HttpRequest& request) {
    auto state = std::make_shared<HttpTransfer::State>();
    if (std::ranges::any_of(request.headers, breaksLine)) {
        state->done = true;
        state->networkError = "Malformed header";
    } else {
        connections_.push_back(std::make_unique<Connection>(pool_->multi, request, limits_, state));
    }
    return HttpTransfer(std::move(state));
}

void Http::pump() {
    std::erase_if(connections_, [](const auto& connection) { return connection->abandoned(); });
    if (connections_.empty())
        return;

    int count = 0;
    curl_multi_perform(pool_->multi, &count);
    // Removing a handle would invalidate the message, so connections are only marked here and
    // erased at the end. A status such as 404 is CURLE_OK to curl and leaves `networkError` empty.
    while (const CURLMsg* message = curl_multi_info_read(pool_->multi, &count)) {
        void* pointer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &pointer);
        auto& state = *static_cast<HttpTransfer::State*>(pointer);
        state.done = true;
        if (message->data.result != CURLE_OK)
            state.networkError = curl_easy_strerror(message->data.result);
    }
    for (const auto& connection : connections_)
        connection->readProgress();
    std::erase_if(connections_, [](const auto& connection) { return connection->state->done; });
}

float Http::waitForActivity() {
    constexpr int longestSleepMilliseconds = 20;
    const auto start = std::chrono::steady_clock::now();
    // Returns early when a socket is ready, and sleeps even when there is none yet, so the waiting
    // loops do not spin.
    curl_multi_poll(pool_->multi, nullptr, 0, longestSleepMilliseconds, nullptr);
    pump();
    return std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
}

// Each connection adds up its waiting across calls: with a patience of 2, one that has already
// waited 1.5 seconds holds up this call for about 0.5 more. Its request then goes on with later
// pumps.
void Http::awaitAll(float patience) {
    const auto worthWaiting = [=](const auto& connection) { return connection->secondsAwaited < patience; };
    pump();
    while (std::ranges::any_of(connections_, worthWaiting)) {
        const float seconds = waitForActivity();
        for (const auto& connection : connections_)
            connection->secondsAwaited += seconds;
    }
}

void Http::awaitDetached(float seconds) {
    const auto detached = [](const auto& connection) { return connection->state->detached; };
    while (seconds > 0 && std::ranges::any_of(connections_, detached))
        seconds -= waitForActivity();
}

} // namespace tolvan
