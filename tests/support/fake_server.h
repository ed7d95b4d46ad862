#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tolvan {

/// A real HTTP server on loopback that records each request and answers it from a callback.
class FakeServer {
public:
    struct Request {
        std::string method;
        /// The path with its query, as sent.
        std::string target;
        std::map<std::string, std::string> headers;
        std::string body;
    };

    struct Response {
        std::string body;
        int status = 200;
        std::map<std::string, std::string> headers = {};
        /// Sends this many bytes of the body and holds the rest back until `release`.
        std::optional<std::size_t> stallAfter = {};
        /// The server compresses a JSON or text body when the request allows it.
        std::string contentType = "application/json";
        /// Drops the connection at `stallAfter` instead.
        bool drop = false;
        /// Sends nothing at all, not even the headers, until `release`.
        bool hang = false;
        /// Sends the body one byte at a time, at this pace, until `release`.
        float secondsPerByte = 0;
        /// Sends the body over and over, without end, until `release`.
        bool endless = false;
    };

    /// Runs on the server's threads, one call at a time.
    using Handler = std::function<Response(const Request&)>;

    explicit FakeServer(Handler handler);
    ~FakeServer();

    /// "http://127.0.0.1:<port>" followed by the path.
    std::string url(const std::string& path = "/") const;
    std::vector<Request> requests() const;
    void setHandler(Handler handler);
    /// Lets stalled answers go on, now and later.
    void release();
    /// The connections to it that the other side has not closed, as the system counts them.
    int openConnections() const;

    /// A URL at which nothing listens.
    static std::string unreachableUrl() { return "http://127.0.0.1:1/"; }

private:
    struct Impl;

    std::unique_ptr<Impl> impl_;
};

} // namespace tolvan
