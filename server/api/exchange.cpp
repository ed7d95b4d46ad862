/*
 * Builds the refusals that Api::answer catches and turns into replies, and opens request bodies,
 * where anything but a JSON object ends in a 400.
 */
#include "server/api/exchange.h"

#include "server/content/json_tools.h"

namespace tolvan::server {

void refuse(Status status, const Json& error) {
    throw Refusal{{static_cast<int>(status), object({{"error", error}})}};
}

void refuseKeeping(Status status, const Json& error) {
    throw Refusal{{static_cast<int>(status), object({{"error", error}})}, true};
}

Json parseBody(const Request& request) {
    Json body = Json::parse(request.body);
    if (!body.isObject())
        refuse(Status::BadRequest, "The request is not a JSON object.");
    return body;
}

} // namespace tolvan::server
