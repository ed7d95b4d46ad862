/*
 * Sends the app's API requests as coroutines: a call builds a request from `API_URL` and a path,
 * waits for the transfer and hands the text to a callback. The calls differ in whether they send
 * the token with "Bearer", bare or not at all, and in whether an error status becomes an empty
 * text or its body is passed on. The base URL and the token are static and shared by all of them,
 * so `configure` belongs before the first request.
 */
#include "services/api_helper.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/settings.h"
#include "engine/telemetry/telemetry.h"
#include "services/constant_helper.h"
#include "services/redaction.h"

namespace tolvan {
namespace {

const HttpHeader contentType{"Content-Type", "application/json"};
const HttpHeader acceptAny{"Accept", "*/*"};
const HttpHeader acceptJson{"Accept", "text/json"};
const HttpHeader acceptEncoding{"Accept-Encoding", "gzip, deflate"};
const HttpHeader userAgent{"User-Agent", "runscope/0.1"};

std::vector<HttpHeader> fixedHeaders() {
    return {contentType, acceptAny, acceptEncoding, userAgent};
}

HttpHeader bareToken() {
    return {"Authorization", ApiHelper::currentToken()};
}

std::vector<HttpHeader> bareTokenHeaders() {
    return {contentType, bareToken(), acceptAny, acceptEncoding, userAgent};
}

HttpRequest request(const char* method, const std::string& path, std::vector<HttpHeader> headers = {},
                    std::string body = "") {
    return {method, ApiHelper::API_URL + path, std::move(headers), std::move(body)};
}

Wait completion(const HttpTransfer& transfer) {
    // Holds the transfer by reference, so it must outlive the wait; the callers keep it as a local
    // of their coroutine.
    return until([&transfer] { return transfer.done(); });
}

/// Half an answer counts as none.
std::string answerOf(const HttpTransfer& transfer) {
    // Only the connection is judged here. A 404 with a body still returns that body, so a caller
    // that cares about the status has to ask `httpError` itself.
    if (!transfer.networkError())
        return transfer.body();
    log::debug("No answer from {}: {}", ApiHelper::API_URL, transfer.error());
    return "";
}

// Both parameters are taken by value, so they live in the coroutine's frame; references could
// dangle once the caller's temporaries are gone.
Task exchange(HttpRequest request, ApiHelper::Callback callback) {
    const HttpTransfer transfer = http().send(request);
    co_await completion(transfer);
    callback(answerOf(transfer));
}

/// One byte a character, with "?" for those above `highest`.
std::string narrowed(std::string_view text, char32_t highest) {
    std::string bytes;
    for (std::size_t offset = 0; offset < text.size();) {
        // `next` moves `offset` past the character it reads, which is why the loop has no step of
        // its own.
        const char32_t character = utf8::next(text, offset);
        // For "é" (U+00E9), a `highest` of 0xFF gives the single byte E9, while 0x7F gives "?".
        bytes += character <= highest ? static_cast<char>(character) : '?';
    }
    return bytes;
}

} // namespace

bool ApiHelper::configure(std::string url, std::string defaultToken) {
    if (!isSecureUrl(url))
        return false;
    // Paths are appended directly: a URL ending in "v1" becomes "v1/", so that "me" is requested
    // as "v1/me" and not "v1me".
    API_URL = url.ends_with('/') ? url : url + '/';
    defaultToken_ = std::move(defaultToken);
    // Has to follow the line above, or the held token would fall back to the previous default.
    resetToken();
    return true;
}

const std::string& ApiHelper::currentToken() {
    // The held token doubles as the fallback, so one that was read earlier stays in use after its
    // stored entry is deleted, until `resetToken` is called.
    return token = settings().getString(ConstantHelper::AUTH_TOKEN, token);
}

Task ApiHelper::CallGetAPI(std::string path, Callback callback) {
    // Groups the events by endpoint: "chapter_list?page=2" is reported as "chapter_list". Without
    // a "?", `find` gives `npos` and the whole path is kept.
    const std::string name = path.substr(0, path.find('?'));
    sendApiEvent(name, "trigger", "GET", path);
    const HttpTransfer transfer = http().send(SetRequestHeaders(request("GET", path)));
    co_await completion(transfer);

    if (transfer.httpError()) {
        sendApiEvent(name, "error", "GET", withoutSecrets(transfer.body()));
        // On an authentication error the listeners of `_OnAuthError` take over, and the caller
        // hears nothing.
        if (!checkForAuthError(transfer.body()))
            callback("");
        co_return;
    }
    if (!transfer.networkError())
        sendApiEvent(name, "success", "GET", "");
    callback(answerOf(transfer));
}

Task ApiHelper::CallPostAPI(std::string path, std::string body, Callback callback) {
    sendApiEvent(path, "trigger", "POST", path);
    HttpRequest post = SetRequestHeaders(request("POST", path, {}, body));
    // Added after `SetRequestHeaders`, which replaces the whole header list and would drop it.
    post.headers.push_back({"X-HTTP-Method-Override", "POST"});
    const HttpTransfer transfer = http().send(post);
    co_await completion(transfer);

    if (transfer.networkError() || transfer.httpError()) {
        sendApiEvent(path, "error", "POST",
                     transfer.networkError() ? transfer.error() : withoutSecrets(transfer.body()));
        callback("");
    } else {
        sendApiEvent(path, "success", "POST", "");
        callback(transfer.body());
    }
}

Task ApiHelper::downloadAPIData(std::string path, Callback callback) {
    return exchange(request("GET", path, fixedHeaders()), std::move(callback));
}

Task ApiHelper::downloadAPIData(std::string path, Fields parameters, Callback callback) {
    // Goes into this method's own copy, so the caller's list is unchanged and the form is never
    // empty.
    parameters.emplace_back("test", "test");
    return callAPIwithPostData(std::move(path), GetformData(parameters), std::move(callback));
}

Task ApiHelper::downloadAPIDataAuth(std::string path, Callback callback) {
    return exchange(request("GET", path, bareTokenHeaders()), std::move(callback));
}

Task ApiHelper::downloadAPIDataAuthWithPerameter(std::string path, std::string body, Callback callback) {
    return downloadAPIDataAuthWithPerameter(std::move(path), std::move(body),
                                            [callback](const Answer& answer) { callback(answer.text); });
}

Task ApiHelper::downloadAPIDataAuthWithPerameter(std::string path, std::string body, AnswerCallback callback,
                                                 std::function<bool()> givenUp) {
    sendApiEvent(path, "trigger", "POST", path);
    HttpTransfer transfer = http().send(request("POST", path, bareTokenHeaders(), body));
    transfer.detach();
    // `givenUp` is tested before it is called, because calling an empty `std::function` throws.
    co_await until([&] { return transfer.done() || (givenUp && givenUp()); });
    transfer.abort();

    const Answer answer{answerOf(transfer), transfer.networkError() || transfer.httpError()};
    sendApiEvent(path, "success", "POST", withoutSecrets(answer.text));
    callback(answer);
}

Task ApiHelper::callAPIwithPostData(std::string path, std::string body, Callback callback) {
    return exchange(request("POST", path, fixedHeaders(), std::move(body)), std::move(callback));
}

Task ApiHelper::callAPIwithPostDataJSON(std::string path, std::string body, Callback callback) {
    return callAPIwithPostData(std::move(path), narrowed(body, 0x7F), std::move(callback));
}

Task ApiHelper::FillFormApiCall(std::string path, std::string body, Callback callback) {
    const std::vector headers{contentType, acceptJson, bareToken(), acceptEncoding, userAgent};
    const HttpTransfer transfer = http().send(request("PUT", path, headers, body));
    co_await completion(transfer);
    if (!transfer.networkError())
        callback(transfer.body());
}

HttpRequest ApiHelper::SetRequestHeaders(HttpRequest request) {
    request.headers = fixedHeaders();
    request.headers.push_back({"Authorization", "Bearer " + currentToken()});
    return request;
}

bool ApiHelper::checkForAuthError(const std::string& errorPayload) {
    // Searches the printed value, so "error" may be a string or a nested object. The match is
    // case-sensitive.
    if (Json::parse(errorPayload)["error"].print().find("Authenticated") == std::string::npos)
        return false;
    // Stored before the event is raised, so that listeners already find the first run marked as
    // not done.
    settings().setString(settingsKey::firstFlow, "Not Done");
    _OnAuthError.raise();
    return true;
}

void ApiHelper::sendApiEvent(const std::string& _apiName, const std::string& _eventType,
                             const std::string& _apiType, const std::string& _payload) {
    analytics().send(
        "api_event",
        {{"api_name", _apiName}, {"event_type", _eventType}, {"payload", _payload}, {"api_type", _apiType}});
}

std::string ApiHelper::GetformData(const Fields& parameters) {
    std::string form;
    // The separator goes before every field but the first: a=1 and b=2 give "a=1&b=2", and an
    // empty list gives an empty form.
    for (const auto& [name, value] : parameters)
        form += (form.empty() ? "" : "&") + urlEncode(name) + '=' + urlEncode(value);
    return form;
}

std::string ApiHelper::authenticate(const std::string& token) {
    constexpr std::string_view digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string encoded;
    unsigned bits = 0;
    int bitCount = 0;
    for (const unsigned char byte : narrowed(token, 0xFF)) {
        // Bits already encoded are never cleared; they drift upwards, and the mask of 63 ignores
        // them. At most 4 bits are left over before a byte joins, so no more than 12 matter at
        // once.
        bits = bits << 8 | byte;
        for (bitCount += 8; bitCount >= 6; bitCount -= 6)
            encoded += digits[bits >> (bitCount - 6) & 63];
    }
    // Pads the remaining 2 or 4 bits with zeros on the right. For "Hi" the loop emits "SG" and
    // leaves 4 bits, 1001, which become 100100, or 36, the digit "k".
    if (bitCount > 0)
        encoded += digits[bits << (6 - bitCount) & 63];
    // "SGk" has 3 digits and gets one "=". The outer remainder matters when the length is already
    // a multiple of 4: it turns 4 into 0, so nothing is added.
    return encoded.append((4 - encoded.size() % 4) % 4, '=');
}

} // namespace tolvan
