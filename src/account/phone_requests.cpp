/*
 * Builds the two requests of the phone sign-up without sending them, and stores the account from
 * the first answer. That has to happen before otpRequest is called, which reads the stored token
 * for its Authorization header.
 */
#include "account/phone_requests.h"

#include "engine/storage/settings.h"
#include "services/api_helper.h"
#include "services/constant_helper.h"

namespace tolvan {

HttpRequest phoneSignUpRequest(const RegisterData& data) {
    return {.method = "POST",
            .url = ApiHelper::API_URL + "sign_up/phone",
            .headers = {{"Content-Type", "application/json"}},
            .body = toJson(data).print()};
}

HttpRequest otpRequest(std::string_view code, std::optional<std::string> pushId) {
    std::string url = ApiHelper::API_URL + "verify/otp?otp=" + urlEncode(code);
    if (pushId)
        url += "&push_id=" + urlEncode(*pushId);
    return {.url = url,
            .headers = {{"Content-Type", "application/json"},
                        {"Authorization", settings().getString(ConstantHelper::AUTH_TOKEN)}}};
}

// Unlike the e-mail sign-up, this stores no password and does not finish the first run, which
// waits until the code is verified.
bool storePhoneAccount(const Json& answer) {
    const auto account = fromJson<RegisterJsonResponse>(answer);
    if (account.auth_token.empty() || !answer["user"].isObject())
        return false;
    settings().setInt(ConstantHelper::USERID, account.user.id);
    settings().setString(ConstantHelper::AUTH_TOKEN, account.auth_token);
    return true;
}

} // namespace tolvan
