#pragma once

#include "engine/json/json.h"

#include <map>

namespace tolvan::server {

struct Request {
    std::string method;
    /// What follows "/api/v1/".
    std::string path;
    std::map<std::string, std::string> query;
    /// The Authorization header, without any "Bearer ".
    std::string token;
    std::string body;
};

struct Reply {
    int status = 200;
    Json body;
};

enum class Status {
    BadRequest = 400,
    Unauthorised = 401,
    NotFound = 404,
    Unprocessable = 422,
    TooMany = 429
};

/// Thrown by an endpoint that will not do what was asked. Nothing it stored is kept, unless it says so.
struct Refusal {
    Reply reply;
    bool keepsChanges = false;
};

/// Answers {"error": error}.
[[noreturn]] void refuse(Status status, const Json& error);
/// The same, keeping what was stored, such as the count of a wrong guess.
[[noreturn]] void refuseKeeping(Status status, const Json& error);

/// The body as an object, or a refusal.
Json parseBody(const Request& request);

} // namespace tolvan::server
