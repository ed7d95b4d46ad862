/*
 * Turns a Request into a Reply. The slow password work comes first; then, holding answering_, a
 * Call is built, a transaction opened, and the endpoint found in the route table is run. A return
 * commits and a Refusal becomes its own reply. Because the password work runs before its request's
 * turn, its result carries the hash it was based on, for logIn to compare.
 */
#include "server/api/api.h"

#include "engine/base/strings.h"
#include "server/api/endpoints.h"
#include "server/storage/secrets.h"

#include <algorithm>
#include <cstdio>

namespace tolvan::server {
namespace {

struct Route {
    std::string_view method;
    /// A "*" stands for any one segment.
    std::string_view path;
    Json (*endpoint)(Call&);
};

constexpr Route routes[] = {
    {"POST", "sign_up/email", endpoints::signUpByEmail},
    {"POST", "login/email", endpoints::logIn},
    {"POST", "password/forgot", endpoints::forgotPassword},
    {"POST", "password/reset", endpoints::resetPassword},
    {"POST", "sign_up/phone", endpoints::signUpByPhone},
    {"GET", "verify/otp", endpoints::verifyCode},
    {"GET", "standards", endpoints::standards},
    {"PUT", "fill_form", endpoints::fillForm},
    {"GET", "me", endpoints::me},
    {"POST", "logout", endpoints::logOut},
    {"GET", "map", endpoints::map},
    {"GET", "chapter_list", endpoints::chapterList},
    {"GET", "game/*/level_details", endpoints::levelDetails},
    {"POST", "game/level_result", endpoints::levelResult},
};

// Method and every segment must fit, and the counts must agree: GET "game/7/level_details" fits
// the "*" route, while "game/7" fits none. A known path with the wrong method is also a 404.
const Route& routeOf(const Request& request) {
    const std::vector<std::string> segments = split(request.path, '/');
    const auto fits = [](const std::string& pattern, const std::string& segment) {
        return pattern == "*" || pattern == segment;
    };
    for (const Route& route : routes)
        if (route.method == request.method && std::ranges::equal(split(route.path, '/'), segments, fits))
            return route;
    refuse(Status::NotFound, "There is no such endpoint.");
}

} // namespace

// These paths must match the route table and the branches of workOutPasswords. An endpoint that
// reads call.passwords but is missing here would find it empty.
bool Api::checksPassword(std::string_view method, std::string_view path) {
    return method == "POST" && (path == "sign_up/email" || path == "login/email" || path == "password/reset");
}

void refuseToken() {
    refuse(Status::Unauthorised, "Not Authenticated");
}

User Call::signedInUser() {
    const auto id = accounts.signedInUser(request.token);
    if (!id)
        refuseToken();
    return accounts.user(*id);
}

// Runs outside the try block of answer, so a Refusal thrown here would not become a reply. The
// shape of the body is therefore left for the endpoint to refuse.
PasswordWork Api::workOutPasswords(const Request& request) {
    PasswordWork work;
    if (!checksPassword(request.method, request.path))
        return work;
    const Json body = Json::parse(request.body);
    if (request.path != "login/email") {
        const std::string password =
            (request.path == "sign_up/email" ? body["user"]["password"] : body["password"]).string();
        if (!password.empty())
            work.newHash = secrets::hashPassword(password);
        return work;
    }
    std::optional<Accounts::Login> login;
    {
        // Held for the lookup alone and released before the slow comparison, so other requests can
        // be answered meanwhile. The account may change in that gap.
        const std::lock_guard lock(answering_);
        login = Accounts(database_).findByEmail(std::string(trim(body["email"].string())));
    }
    if (login && !login->lockedOut)
        work.check = {login->passwordHash,
                      secrets::passwordMatches(login->passwordHash, body["password"].string())};
    return work;
}

Reply Api::answer(const Request& request) {
    PasswordWork passwords = workOutPasswords(request);
    const std::lock_guard lock(answering_);
    Call call{request, curriculum_, Accounts(database_), Results(database_), std::move(passwords), {}};
    // Declared after the lock, so it ends before the lock is released and the next request never
    // starts inside it. Any exit without commit leaves the changes unstored.
    Database::Transaction transaction(database_);
    try {
        Reply reply{.body = routeOf(request).endpoint(call)};
        transaction.commit();
        // The terminal stands in for the child's phone.
        if (!call.textMessage.empty()) {
            std::puts(call.textMessage.c_str());
            std::fflush(stdout);
        }
        return reply;
    } catch (const Refusal& refusal) {
        if (refusal.keepsChanges)
            transaction.commit();
        return refusal.reply;
    }
}

} // namespace tolvan::server
