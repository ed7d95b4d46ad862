#pragma once

#include "account/standard_modal.h"

namespace tolvan {

struct RegisterJson {
    std::string mobile_number;
    TOLVAN_FIELDS(mobile_number)
};

/// The body of "sign_up/phone". It never carries the child's name.
struct RegisterData {
    RegisterData() = default;
    explicit RegisterData(std::string phoneNumber) : user{std::move(phoneNumber)} {}

    RegisterJson user;
    TOLVAN_FIELDS(user)
};

struct RegisterResponseUserJson {
    int id = 0;
    std::string mobile_number;
    TOLVAN_FIELDS(id, mobile_number)
};

/// The answer to "sign_up/phone".
struct RegisterJsonResponse {
    std::string auth_token;
    RegisterResponseUserJson user;
    StandardData standards;
    TOLVAN_FIELDS(auth_token, user, standards)
};

/// A refusal of either "sign_up/phone" or "verify/otp".
struct RegisterResponseError {
    std::string error;
    TOLVAN_FIELDS(error)
};

/// The answer to "verify/otp".
struct OtpResponse {
    bool verified = false;
    TOLVAN_FIELDS(verified)
};

} // namespace tolvan
