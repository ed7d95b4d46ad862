#pragma once

#include "engine/net/url.h"

#include <memory>
#include <string>
#include <vector>

namespace tolvan {

struct HttpHeader {
    std::string name;
    std::string value;
};

struct HttpRequest {
    /// "GET", "POST" or "PUT".
    std::string method = "GET";
    /// Http or https; http when it names no scheme.
    std::string url;
    /// Sent in this order. "Authorization" does not follow a redirect to another host.
    std::vector<HttpHeader> headers = {};
    std::string body = {};
};

/// When a request gives up, with a network error. Every request ends within `deadlineSeconds`. The
/// defaults leave room for a poor mobile line, on which a level's details take a minute.
struct HttpLimits {
    /// To reach the server, the name look-up and the TLS handshake included: a few lost SYNs.
    int connectSeconds = 20;
    /// A request that moves fewer than `stallBytesPerSecond` bytes a second, either way, for this long.
    /// The wait for the answer's first byte counts.
    int stallSeconds = 20;
    int stallBytesPerSecond = 100;
    /// The whole request.
    int deadlineSeconds = 120;
};

/// A request under way, and then its answer. Destroying the handle aborts the request.
/// What it reports changes only between frames.
class HttpTransfer {
public:
    HttpTransfer(HttpTransfer&&) = default;
    HttpTransfer& operator=(HttpTransfer&&) = default;

    bool done() const;
    /// The HTTP status; 0 until the answer's headers have come.
    int status() const;
    /// No whole answer came: no connection, a bad certificate, a body cut short or too large.
    bool networkError() const;
    /// The server answered with a status of 400 or above.
    bool httpError() const;
    /// The kind of either error, safe to log; otherwise empty.
    std::string error() const;
    /// What has arrived so far, with gzip or deflate undone.
    const std::string& body() const;
    /// From 0 to 1. An answer of unknown length stays at 0 until it is whole.
    float progress() const;

    /// Lets the request run to its end even when this handle is destroyed.
    void detach();
    /// Ends the request now, detached or not, as a network error, and closes its connection.
    void abort();

    struct State;

private:
    friend class Http;
    explicit HttpTransfer(std::shared_ptr<State> state) : state_(std::move(state)) {}

    std::shared_ptr<State> state_;
};

/// The HTTP client. Only its two waiting operations ever block.
class Http {
public:
    /// A longer answer is a network error.
    static constexpr std::size_t maxBodyBytes = 16 << 20;

    explicit Http(HttpLimits limits = {});
    ~Http();

    /// For the requests sent from now on.
    void setLimits(HttpLimits limits) { limits_ = limits; }
    const HttpLimits& limits() const { return limits_; }

    [[nodiscard]] HttpTransfer send(const HttpRequest& request);

    /// Moves every request along.
    void pump();
    /// Waits for every request, but for none longer than `patience` seconds over all such calls.
    void awaitAll(float patience);
    /// Waits at most `seconds` for the detached requests.
    void awaitDetached(float seconds);

private:
    struct Connection;
    struct Pool;

    /// Sleeps until a socket is ready, then pumps. Returns the seconds that passed.
    float waitForActivity();

    HttpLimits limits_;
    std::unique_ptr<Pool> pool_;
    std::vector<std::unique_ptr<Connection>> connections_;
};

Http& http();

} // namespace tolvan
