#pragma once

#include <string>
#include <string_view>

namespace tolvan {

/// Percent-encodes everything but letters, digits and `-._~`, for use inside a query.
std::string urlEncode(std::string_view text);

/// True when the URL's host is "localhost" or a loopback address.
bool isLoopbackUrl(const std::string& url);

/// True for a URL that may be trusted with tokens and passwords: https, or http to loopback.
bool isSecureUrl(const std::string& url);

} // namespace tolvan
