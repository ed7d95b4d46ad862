#pragma once

#include "server/api/api.h"
#include "server/content/media.h"

#include <memory>

namespace httplib {
class Server;
}

namespace tolvan::server {

/// The HTTP side of the server, on the loopback address only.
class HttpServer {
public:
    /// Takes the port, or any free one for 0. Throws when it cannot.
    explicit HttpServer(int port);
    ~HttpServer();

    /// "http://127.0.0.1:port"
    const std::string& origin() const { return origin_; }

    /// Announces itself and answers requests until SIGTERM or SIGINT.
    void serve(Api& api, Media& media);

private:
    std::unique_ptr<httplib::Server> server_;
    std::string origin_;
};

} // namespace tolvan::server
