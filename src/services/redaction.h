#pragma once

#include <string>

namespace tolvan {

/// A server's answer made fit for analytics: in JSON, the value of every key that names a token, a
/// password or a one-time code is blanked, as are the user's own token and password anywhere.
std::string withoutSecrets(std::string answer);

} // namespace tolvan
