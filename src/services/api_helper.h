#pragma once

#include "engine/base/event.h"
#include "engine/net/http.h"
#include "engine/scene/task.h"

namespace tolvan {

/// The client of the server's API. Each request is a task that the caller starts on its own component,
/// and whose callback gets the answer's text; an empty text means no connection. Stopping the task
/// aborts the request, and no callback comes.
///
///     start(ApiHelper::CallGetAPI(ApiHelper::CHAPTER_LIST, [this](auto& answer) { show(answer); }));
class ApiHelper {
public:
    using Callback = std::function<void(const std::string& answer)>;
    /// An answer, and whether it is one.
    struct Answer {
        /// The server's body, whatever its status; empty when none came.
        std::string text;
        /// No whole answer came, or its status was an error.
        bool failed = true;
    };
    using AnswerCallback = std::function<void(const Answer& answer)>;
    using Fields = std::vector<std::pair<std::string, std::string>>;

    static constexpr const char* SIGNUP = "sign_up/email";
    static constexpr const char* LOGIN = "login/email";
    static constexpr const char* FILL_FORM = "fill_form";
    static constexpr const char* RESETPASSWORD = "password/reset";
    static constexpr const char* FORGOTPASSWORD = "password/forgot";
    static constexpr const char* STANDARDS = "standards";
    static constexpr const char* HOMEPAGE = "map";
    static constexpr const char* CHAPTER_LIST = "chapter_list";
    static constexpr const char* ME = "me";
    static constexpr const char* RESULT = "game/level_result";
    static constexpr const char* LOGOUT = "logout";

    /// Ends in a slash; paths are appended as they stand.
    static inline std::string API_URL = "https://localhost/api/v1/";
    /// The held token: the configured default until a stored one has been read.
    static inline std::string token;
    /// The server has said that the user is not authenticated.
    static inline Event<> _OnAuthError;

    /// Returns false, and changes nothing, for a URL that is neither https nor on loopback.
    static bool configure(std::string url, std::string defaultToken = "");
    /// The held token, which a stored one replaces first.
    static const std::string& currentToken();
    /// Goes back to the configured default.
    static void resetToken() { token = defaultToken_; }

    /// GET with a bearer token. An error status gives "", and an authentication error no callback.
    static Task CallGetAPI(std::string path, Callback callback);
    /// POST with a bearer token. An error status gives "".
    static Task CallPostAPI(std::string path, std::string body, Callback callback);

    // The rest hand over the server's body whatever its status.

    /// GET without a token.
    static Task downloadAPIData(std::string path, Callback callback);
    /// POST of a form, without a token.
    static Task downloadAPIData(std::string path, Fields parameters, Callback callback);
    /// GET with the bare token.
    static Task downloadAPIDataAuth(std::string path, Callback callback);
    /// POST with the bare token. It carries results and logouts, so the end of its task does not abort
    /// it: it outlives its task and its scene, and is given a moment when the app quits.
    static Task downloadAPIDataAuthWithPerameter(std::string path, std::string body, Callback callback);
    /// The same, for a caller that tells an error status from an answer, and that may stop waiting:
    /// once `givenUp` holds, the request is aborted and its answer is a failure.
    static Task downloadAPIDataAuthWithPerameter(std::string path, std::string body, AnswerCallback callback,
                                                 std::function<bool()> givenUp = {});
    /// POST without a token.
    static Task callAPIwithPostData(std::string path, std::string body, Callback callback);
    /// The same, with "?" for every character beyond ASCII.
    static Task callAPIwithPostDataJSON(std::string path, std::string body, Callback callback);
    /// PUT with the bare token. With no connection there is no callback, but the task does end.
    static Task FillFormApiCall(std::string path, std::string body, Callback callback);

    /// Adds the four fixed headers and the bearer token.
    static HttpRequest SetRequestHeaders(HttpRequest request);
    /// True for an answer whose "error" says that the user is not authenticated. That marks the first
    /// run as not done and raises `_OnAuthError`.
    static bool checkForAuthError(const std::string& errorPayload);
    static void sendApiEvent(const std::string& _apiName, const std::string& _eventType,
                             const std::string& _apiType, const std::string& _payload);
    /// The fields as a URL-encoded form.
    static std::string GetformData(const Fields& parameters);
    /// Base64 of the text's ISO-8859-1 bytes.
    static std::string authenticate(const std::string& token);

private:
    static inline std::string defaultToken_;
};

} // namespace tolvan
