#pragma once

#include "account/phone_records.h"
#include "engine/net/http.h"

/// The two requests of a sign-up by mobile number. They carry none of the API client's fixed headers.
namespace tolvan {

HttpRequest phoneSignUpRequest(const RegisterData& data);

/// Checks a code with the stored token. The code and the push service's user id are URL-encoded.
HttpRequest otpRequest(std::string_view code, std::optional<std::string> pushId = {});

/// Stores the user's id and token from a sign-up's answer. False, with nothing stored, when the answer
/// lacks either.
bool storePhoneAccount(const Json& answer);

} // namespace tolvan
