#pragma once

#include "server/api/exchange.h"
#include "server/content/curriculum.h"
#include "server/storage/accounts.h"
#include "server/storage/results.h"

namespace tolvan::server {

/// What a password costs, worked out before a request takes its turn, so that it holds up no other.
struct PasswordWork {
    /// The hash of the password that a sign-up or a reset chooses.
    std::string newHash;
    /// For a login, the stored hash that the password was checked against, and whether it matched.
    std::optional<Accounts::PasswordCheck> check;
};

/// One request, and what there is to answer it with.
struct Call {
    const Request& request;
    const Curriculum& curriculum;
    Accounts accounts;
    Results results;
    PasswordWork passwords;
    /// A line for the child's phone, sent once the call's changes are stored.
    std::string textMessage;

    /// The user of the request's token, or a refusal.
    User signedInUser();
};

/// Refuses in the words that send the app back to its first-run scene.
[[noreturn]] void refuseToken();

/// Each gives the body of its answer, or throws a `Refusal`.
namespace endpoints {

Json signUpByEmail(Call& call);
Json logIn(Call& call);
Json forgotPassword(Call& call);
Json resetPassword(Call& call);
Json signUpByPhone(Call& call);
Json verifyCode(Call& call);
Json standards(Call& call);
Json fillForm(Call& call);
Json me(Call& call);
Json logOut(Call& call);

Json map(Call& call);
Json chapterList(Call& call);
Json levelDetails(Call& call);
Json levelResult(Call& call);

} // namespace endpoints
} // namespace tolvan::server
