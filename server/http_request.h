#pragma once

#include "server/api/exchange.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tolvan::server {

/// How large a request may be. Whoever sends more is answered with an error before the rest arrives.
struct RequestBounds {
    std::size_t lineBytes = 16 * 1024;
    std::size_t headerLines = 100;
    std::size_t headBytes = 64 * 1024;
    std::size_t bodyBytes = 256 * 1024;
};

/// An HTTP/1.1 request, read as its bytes arrive.
class RequestReader {
public:
    explicit RequestReader(RequestBounds bounds = {}) : bounds_(bounds) {}

    /// Takes the next bytes. Bytes after a whole request, or after a refusal, are not looked at.
    void feed(std::string_view bytes);

    bool complete() const { return complete_; }
    /// The answer that the request gets without going further, such as 413 for a body too large.
    const std::optional<Reply>& refusal() const { return refusal_; }
    /// The head is read and asks for "100 Continue" before its body is sent. True once.
    bool takeContinue() { return std::exchange(continueWanted_, false); }

    /// The request, once it is complete. `path` is still the whole decoded path.
    const Request& request() const { return request_; }

private:
    void readHead();
    bool readLine(std::string_view line);
    bool readRequestLine(std::string_view line);
    bool readHeader(std::string_view line);
    void finishHead();
    void refuse(int status, std::string_view error);

    RequestBounds bounds_;
    std::string buffer_;
    bool headRead_ = false;
    bool requestLineRead_ = false;
    std::size_t headerLines_ = 0;
    std::size_t headBytes_ = 0;
    std::optional<std::size_t> contentLength_;
    bool unboundedBody_ = false;
    bool continueAsked_ = false;
    bool continueWanted_ = false;
    bool complete_ = false;
    std::optional<Reply> refusal_;
    Request request_;
};

/// `text` with its %XX escapes decoded, and with `+` as a space where `plusIsSpace`.
std::string decodeUrl(std::string_view text, bool plusIsSpace);

/// An answer {"error": error}.
Reply errorReply(int status, std::string_view error);

} // namespace tolvan::server
