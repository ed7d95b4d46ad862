#pragma once

#include "account/standard_modal.h"

/// Bodies and answers of the e-mail account requests, the user form and the profile.
namespace tolvan::Modals {

/// The body of a login, and of a logout.
struct LoginUploadModal {
    std::string email;
    std::string password;
    TOLVAN_FIELDS(email, password)
};

struct SignUpUploadModal {
    std::string email;
    std::string password;
    std::string confirma_password;
    TOLVAN_FIELDS(email, password, confirma_password)
};

struct UserDetails {
    int id = 0;
    std::string email;
    TOLVAN_FIELDS(id, email)
};

struct LoginSignupResponce {
    std::string auth_token;
    UserDetails user;
    TOLVAN_FIELDS(auth_token, user)
};

/// The answer to "password/forgot".
struct ForgotPassword {
    std::string status;
    std::string token;
    TOLVAN_FIELDS(status, token)
};

struct ResetPassword {
    std::string token;
    std::string password;
    TOLVAN_FIELDS(token, password)
};

struct errors {
    std::vector<std::string> error;
    TOLVAN_FIELDS(error)
};

struct UserFillFormUploadModal {
    std::string first_name;
    std::string last_name;
    std::string sex;
    std::string birth;
    std::string standard_id;
    std::string mobile_number;
    TOLVAN_FIELDS(first_name, last_name, sex, birth, standard_id, mobile_number)
};

/// The answer to "me", inside "user".
struct user {
    int id = 0;
    std::string first_name;
    std::string last_name;
    std::string email;
    std::string sex;
    StandardModal standard;
    TOLVAN_FIELDS(id, first_name, last_name, email, sex, standard)
};

} // namespace tolvan::Modals
