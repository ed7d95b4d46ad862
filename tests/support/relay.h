#pragma once

#include "engine/base/strings.h"
#include "support/fake_server.h"
#include "support/local_server.h"

namespace tolvan {

/// The real server's answer to a request that a fake one received.
inline FakeServer::Response forward(const LocalServer& server, const FakeServer::Request& request) {
    const auto token = request.headers.find("Authorization");
    const LocalServer::Answer real =
        server.request(request.method, replaceAll(request.target, "/api/v1/", ""),
                       token == request.headers.end() ? "" : token->second, request.body);
    return {real.body, real.status};
}

} // namespace tolvan
