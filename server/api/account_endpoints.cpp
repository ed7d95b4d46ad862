/*
 * Answers the account calls: sign-up by e-mail or phone, login, password reset, code check,
 * profile form and logout. Endpoints that take a body check it before they touch call.accounts,
 * then return Json or leave by a thrown Refusal. No password is hashed here: Api::workOutPasswords
 * has already filled call.passwords from the same body fields, so both places must read those
 * fields alike. Everything runs inside the transaction of Api::answer, where a return commits,
 * refuse drops the changes and refuseKeeping commits them.
 */
#include "server/api/endpoints.h"

#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/json/mapping.h"
#include "server/content/json_tools.h"

namespace tolvan::server::endpoints {
namespace {

// Compared with size(), so it counts bytes; longestFormField is compared with utf8::length, so a
// name in a script that takes several bytes a letter gets the same room as a Latin one.
constexpr std::size_t longestAddress = 254;
constexpr std::size_t longestFormField = 60;

std::string trimmed(const Json& text) {
    return std::string(trim(text.string()));
}

// A rough shape check: exactly one @, something before it and a dot somewhere after it. Text with
// two @ signs splits into three parts and fails.
bool looksLikeAddress(const std::string& email) {
    const std::vector<std::string> halves = split(email, '@');
    return email.size() <= longestAddress && halves.size() == 2 && !halves[0].empty() &&
           halves[1].find('.') != std::string::npos;
}

/// The digits of a number, however it was spaced.
std::string readPhone(const Json& typed) {
    // "+1 (555) 555-0100" becomes "15555550100", 11 digits, and passes. Only the listed separators
    // are dropped, so a letter or any other sign stays in the text and is refused by the digit
    // check below.
    std::string digits = typed.string();
    std::erase_if(digits, [](char c) { return std::string_view(" +-()").find(c) != std::string_view::npos; });
    if (digits.size() < 10 || digits.size() > 15 || digits.find_first_not_of("0123456789") != digits.npos)
        refuse(Status::Unprocessable, "Please enter a mobile number of at least 10 digits.");
    return digits;
}

// The text comes back trimmed, and a field of nothing but spaces counts as not filled in. The key
// picks the field; the label appears only in the error.
std::string readFormField(const Json& form, std::string_view key, std::string_view label) {
    std::string text = trimmed(form[key]);
    if (text.empty())
        refuse(Status::Unprocessable, format("Please fill in your {}.", label));
    if (utf8::length(text) > longestFormField)
        refuse(Status::Unprocessable, format("Your {} is too long.", label));
    return text;
}

/// The two password pages read their error as a list.
[[noreturn]] void refuseWithList(Status status, const std::string& error) {
    refuse(status, toJson(std::vector{error}));
}

// The common end of sign-up and login. It opens a session on every call, so it must come after all
// checks have passed.
Json signedIn(Call& call, int userId) {
    return object({{"auth_token", call.accounts.openSession(userId)},
                   {"user", object({{"id", userId}, {"email", call.accounts.user(userId).email}})}});
}

Json describe(const Standard& standard) {
    // The id goes out as a string under three keys, and the name again as the label. The map
    // endpoint sends the id of a standard as a number instead.
    const std::string id = std::to_string(standard.id);
    return object({{"id", id},
                   {"name", standard.name},
                   {"slug", standard.slug},
                   {"sequence", id},
                   {"key", id},
                   {"label", standard.name}});
}

} // namespace

Json signUpByEmail(Call& call) {
    const Json user = parseBody(call.request)["user"];
    const std::string email = trimmed(user["email"]);
    // Taken as typed, without trimming, because workOutPasswords hashes the untrimmed text.
    // Trimming in one place only would store a hash of something other than what was checked here.
    const std::string password = user["password"].string();
    if (!looksLikeAddress(email))
        refuse(Status::Unprocessable, "That is not an e-mail address.");
    if (password.empty())
        refuse(Status::Unprocessable, "Please choose a password.");
    if (password != user["confirma_password"].string())
        refuse(Status::Unprocessable, "The two passwords are not the same.");
    // newHash is filled by now: workOutPasswords leaves it empty only for an empty password, and
    // that was refused above. No id comes back when the address is taken.
    const auto id = call.accounts.createByEmail(email, call.passwords.newHash);
    if (!id)
        refuse(Status::Unprocessable, "This e-mail address already has an account.");
    return signedIn(call, *id);
}

Json logIn(Call& call) {
    constexpr std::string_view wrong = "The e-mail address or the password is wrong.";
    // The address must be trimmed just as workOutPasswords does it, or the two lookups could find
    // different accounts and the hash comparison below would fail.
    const auto login = call.accounts.findByEmail(trimmed(parseBody(call.request)["email"]));
    if (!login)
        refuse(Status::Unauthorised, wrong);
    // Tested before the password, so during a lockout even the right password is turned away. No
    // check was made for an account that was already locked then, so check may be empty here.
    if (login->lockedOut)
        refuse(Status::TooMany, "Too many wrong passwords were typed for this account. Please try again in a "
                                "quarter of an hour.");
    // The password was checked against the hash stored then; one that changed since is not known.
    const auto& check = call.passwords.check;
    if (!check || check->hash != login->passwordHash)
        refuse(Status::Unauthorised, wrong);
    // Recorded only once the hash is known to be the current one, so a check against a replaced
    // hash never counts. A plain refuse after this would roll the count back, hence refuseKeeping
    // for a mismatch.
    call.accounts.recordPassword(login->id, check->matches);
    if (!check->matches)
        refuseKeeping(Status::Unauthorised, wrong);
    return signedIn(call, login->id);
}

Json forgotPassword(Call& call) {
    const auto token = call.accounts.beginReset(trimmed(parseBody(call.request)["email"]));
    if (!token)
        refuseWithList(Status::NotFound, "No account has this e-mail address.");
    return object({{"status", "ok"}, {"token", *token}});
}

Json resetPassword(Call& call) {
    const Json body = parseBody(call.request);
    const std::string password = body["password"].string();
    // Must come before newHash is used, since workOutPasswords makes no hash for an empty password
    // and newHash would be an empty string.
    if (password.empty())
        refuseWithList(Status::Unprocessable, "Please choose a password.");
    if (!call.accounts.resetPassword(body["token"].string(), call.passwords.newHash))
        refuseWithList(Status::NotFound, "This reset is no longer valid. Please start again.");
    return object({{"status", "ok"}});
}

Json signUpByPhone(Call& call) {
    const std::string phone = readPhone(parseBody(call.request)["user"]["mobile_number"]);
    // Needs a curriculum with at least one standard. It is the standard handed over for a new
    // account, and the fallback below.
    const Standard& firstStandard = call.curriculum.standards().front();
    const int id = call.accounts.findOrCreateByPhone(phone, firstStandard.id);
    // Read back from the account, because a number that is already known may belong to a child
    // with another standard. If the stored id is not in the curriculum, the answer shows the first
    // standard.
    const Standard* standard = call.curriculum.findStandard(call.accounts.user(id).profile.standardId);
    // The session stays pending until verifyCode accepts its code. When none is given, the refusal
    // also rolls back an account that was created just above.
    const auto session = call.accounts.openPendingSession(id);
    if (!session)
        refuse(Status::TooMany,
               "This number has been sent enough codes for now. Please try again in an hour.");
    // Only noted here. Api::answer passes it on after the commit, so no code goes out for a
    // session that was not stored.
    call.textMessage = format("SMS to {}: your Tolvan code is {}", phone, session->code);
    return object({{"auth_token", session->token},
                   {"user", object({{"id", id}, {"mobile_number", phone}})},
                   {"standards", object({{"result", describe(standard ? *standard : firstStandard)},
                                         {"page", 1},
                                         {"limit", 1},
                                         {"total_count", 1},
                                         {"search", ""}})}});
}

// A wrong code is an answer, not a refusal: the app shows its text, and the try must be counted.
Json verifyCode(Call& call) {
    const auto typed = call.request.query.find("otp");
    // A missing otp goes on as an empty code, so checkCode still gets to judge the token, and an
    // unknown token is refused as such.
    const std::string code(typed == call.request.query.end() ? "" : trim(typed->second));
    const auto check = call.accounts.checkCode(call.request.token, code);
    if (check == Accounts::CodeCheck::UnknownToken)
        refuseToken();
    if (check == Accounts::CodeCheck::Accepted)
        return object({{"verified", true}});
    // UnknownToken and Accepted have left by now. Whatever is neither Wrong nor TooManyWrong falls
    // to the last text, and so would a value newly added to CodeCheck.
    const char* error = check == Accounts::CodeCheck::Wrong ? "That code is not right. Please try again."
                        : check == Accounts::CodeCheck::TooManyWrong
                            ? "Too many wrong codes were tried for this number. Please try again in an hour."
                            : "This code no longer works. Go back and ask for a new one.";
    return object({{"verified", false}, {"error", error}});
}

Json standards(Call& call) {
    Json list = Json::array();
    for (const Standard& standard : call.curriculum.standards())
        list.push(describe(standard));
    return object({{"standards", list}});
}

Json fillForm(Call& call) {
    const int id = call.signedInUser().id;
    const Json form = parseBody(call.request)["user"];
    // The fields are read in the order written, so with several left empty the error names the
    // first: an empty last name and birth date give the message about the last name. The mobile
    // number is checked here only as text, not by readPhone.
    const Profile profile{
        .firstName = readFormField(form, "first_name", "first name"),
        .lastName = readFormField(form, "last_name", "last name"),
        .sex = readFormField(form, "sex", "gender"),
        .birth = readFormField(form, "birth", "birth date"),
        .mobileNumber = readFormField(form, "mobile_number", "mobile number"),
        .standardId = form["standard_id"].integer().value_or(0),
    };
    // A standard_id that is missing or not a whole number has become 0 above, and is refused here
    // unless the curriculum has a standard 0. This runs before saveProfile, so a stored profile
    // names a known standard.
    if (!call.curriculum.findStandard(profile.standardId))
        refuse(Status::Unprocessable, "Please choose your standard.");
    call.accounts.saveProfile(id, profile);

    // Read again after the save, so that updated_at and the other account fields are those now
    // stored.
    const User user = call.accounts.user(id);
    // An account without an e-mail address is taken for one made by phone. That decides both
    // registration_method and is_verified, which is sent as the text "true" or "false", not as a
    // boolean.
    const bool byPhone = user.email.empty();
    return object({{"id", id},
                   {"first_name", profile.firstName},
                   {"last_name", profile.lastName},
                   {"mobile_number", profile.mobileNumber},
                   {"birth", profile.birth},
                   {"sex", profile.sex},
                   {"email", user.email},
                   {"created_at", user.createdAt},
                   {"updated_at", user.updatedAt},
                   {"role_id", "1"},
                   {"verification_code", ""},
                   {"is_verified", byPhone ? "true" : "false"},
                   {"registration_method", byPhone ? "phone" : "email"}});
}

Json me(Call& call) {
    const User user = call.signedInUser();
    // Null for a child whose profile names no known standard, for example before the form is
    // filled in. The answer then carries a null standard, where map would refuse.
    const Standard* standard = call.curriculum.findStandard(user.profile.standardId);
    return object({{"user", object({{"id", user.id},
                                    {"first_name", user.username()},
                                    {"last_name", user.profile.lastName},
                                    {"email", user.email},
                                    {"sex", user.profile.sex},
                                    {"standard", standard ? describe(*standard) : Json()}})}});
}

Json logOut(Call& call) {
    // Called for its refusal alone: without it, a token that belongs to nobody would be answered
    // with success.
    call.signedInUser();
    call.accounts.closeSession(call.request.token);
    return object({{"success", true}});
}

} // namespace tolvan::server::endpoints
