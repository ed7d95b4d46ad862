/*
 * Takes URLs apart with curl's own parser, so that these checks see a URL as the requests do, and
 * escapes text for queries. A URL that will not parse yields empty parts, which fail both checks.
 */
#include "engine/net/url.h"

#include "engine/base/format.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <cctype>
#include <memory>

namespace tolvan {
namespace {

/// One part of a URL as the HTTP client will see it; empty when the URL is malformed.
std::string partOf(const std::string& url, CURLUPart which, unsigned flags) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* part = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), flags) != CURLUE_OK ||
        curl_url_get(parsed.get(), which, &part, 0) != CURLUE_OK)
        return "";
    const std::string copy = part;
    curl_free(part);
    return copy;
}

} // namespace

std::string urlEncode(std::string_view text) {
    std::string encoded;
    for (const unsigned char byte : text) {
        // Non-ASCII text is escaped byte by byte: "é" in UTF-8 becomes "%C3%A9".
        if (byte < 128 && (std::isalnum(byte) || byte == '-' || byte == '.' || byte == '_' || byte == '~'))
            encoded += static_cast<char>(byte);
        else
            encoded += format("%{:02X}", byte);
    }
    return encoded;
}

bool isLoopbackUrl(const std::string& url) {
    const std::string host = partOf(url, CURLUPART_HOST, CURLU_GUESS_SCHEME);
    // The first byte alone decides, so any IPv4 address that starts with 127 counts.
    if (in_addr address; inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

bool isSecureUrl(const std::string& url) {
    // No scheme is guessed here, so a bare host name does not count as secure.
    const std::string scheme = partOf(url, CURLUPART_SCHEME, 0);
    return scheme == "https" || (scheme == "http" && isLoopbackUrl(url));
}

} // namespace tolvan
