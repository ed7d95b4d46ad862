/*
 * Blanks secrets in a server's answer in two passes. The first walks the parsed JSON and judges
 * values by their keys; the second searches the resulting text for the user's current token and
 * stored password, which also covers answers that are not JSON.
 */
#include "services/redaction.h"

#include "engine/base/strings.h"
#include "engine/json/json.h"
#include "engine/storage/credentials.h"
#include "services/api_helper.h"
#include "services/constant_helper.h"

namespace tolvan {
namespace {

constexpr const char* blank = "[hidden]";

bool namesSecret(const std::string& key) {
    // "auth_token" matches by a part of its name, but "otp" and "code" must be the whole key, so
    // "status_code" is kept.
    return key.find("token") != key.npos || key.find("password") != key.npos || key == "otp" || key == "code";
}

/// True when something had to be blanked.
bool blankSecrets(Json& json) {
    bool changed = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        Json& value = json.items()[i];
        // Array items have no keys, so they go straight to the recursion.
        if (json.isObject() && namesSecret(json.keys()[i])) {
            value = blank;
            changed = true;
        } else {
            // The |= operator does not short-circuit, so later values are still searched after one
            // has been blanked.
            changed |= blankSecrets(value);
        }
    }
    return changed;
}

} // namespace

std::string withoutSecrets(std::string answer) {
    // Printed anew only after a change; otherwise the answer keeps its own spacing.
    if (Json json = Json::parse(answer); blankSecrets(json))
        answer = json.print();
    for (const std::string& secret :
         {ApiHelper::currentToken(), credentials().read(ConstantHelper::PASSWORD)})
        if (!secret.empty())
            answer = replaceAll(answer, secret, blank);
    return answer;
}

} // namespace tolvan
