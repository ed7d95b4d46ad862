#pragma once

#include "server/api/api.h"
#include "server/content/media.h"

#include <string>

namespace tolvan::server {

/// The HTTP side of the server, on the loopback address only. One thread reads every request as it
/// arrives, so that a slow client holds up nobody; whole requests are answered by a few workers, and
/// those that check a password by workers of their own.
class HttpServer {
public:
    /// Takes the port, or any free one for 0. Throws when it cannot.
    explicit HttpServer(int port);
    HttpServer(const HttpServer&) = delete;
    ~HttpServer();

    /// "http://127.0.0.1:port"
    const std::string& origin() const { return origin_; }

    /// Announces itself and answers requests until SIGTERM or SIGINT.
    void serve(Api& api, Media& media);

private:
    int listening_ = -1;
    std::string origin_;
};

} // namespace tolvan::server
