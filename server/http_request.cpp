/*
 * Turns the bytes of one HTTP request into a Request, or into a refusal as soon as a bound or a
 * rule is broken. feed collects bytes in buffer_; readHead takes whole lines from it for readLine,
 * which sends the first to readRequestLine, later ones to readHeader and the empty one to
 * finishHead. Once headRead_ is set, what stays in the buffer is the start of the body, and feed
 * waits until the stated length is there. The request may be cut between calls at any byte.
 */
#include "server/http_request.h"

#include "engine/base/strings.h"
#include "server/content/json_tools.h"

#include <algorithm>
#include <cctype>

namespace tolvan::server {
namespace {

bool sameWord(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::string decodeUrl(std::string_view text, bool plusIsSpace) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escape counts only when both digits lie inside the text: "%41" gives "A" (4 * 16 + 1
        // = 65), while "%4" and "%zz" are copied as they stand.
        const int high = i + 2 < text.size() ? hexDigit(text[i + 1]) : -1;
        const int low = i + 2 < text.size() ? hexDigit(text[i + 2]) : -1;
        if (text[i] == '%' && high >= 0 && low >= 0) {
            decoded += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            decoded += plusIsSpace && text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

Reply errorReply(int status, std::string_view error) {
    return {status, object({{"error", error}})};
}

void RequestReader::refuse(int status, std::string_view error) {
    refusal_ = errorReply(status, error);
    // A string_view into the buffer, such as the line being read, must not be used after this.
    buffer_.clear();
}

void RequestReader::feed(std::string_view bytes) {
    if (complete_ || refusal_)
        return;
    buffer_ += bytes;
    if (!headRead_)
        readHead();
    if (!headRead_ || refusal_)
        return;
    const std::size_t wanted = contentLength_.value_or(0);
    if (buffer_.size() >= wanted) {
        request_.body = buffer_.substr(0, wanted);
        buffer_.clear();
        complete_ = true;
    }
}

void RequestReader::readHead() {
    std::size_t start = 0;
    for (std::size_t end; !headRead_ && (end = buffer_.find('\n', start)) != std::string::npos;
         start = end + 1) {
        std::string_view line(buffer_.data() + start, end - start);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        // Counts the line with its ending. Lines already taken are erased below, so each is
        // counted once over all calls.
        headBytes_ += end - start + 1;
        if (line.size() > bounds_.lineBytes)
            return refuse(requestLineRead_ ? 431 : 414, "A line of the request is too long.");
        if (headBytes_ > bounds_.headBytes)
            return refuse(431, "The head of the request is too large.");
        // A false result means that refuse has emptied the buffer; the erase below would then
        // throw for a start beyond its end.
        if (!readLine(line))
            return;
    }
    // After the empty line that ends the head, start is the first byte of the body. Otherwise it
    // is a line still without its end, kept for the next call.
    buffer_.erase(0, start);
    // Without this a line that never ends would grow in the buffer, unseen by the checks in the
    // loop.
    if (!headRead_ && buffer_.size() > bounds_.lineBytes)
        refuse(requestLineRead_ ? 431 : 414, "A line of the request is too long.");
}

bool RequestReader::readLine(std::string_view line) {
    if (!requestLineRead_) {
        // Empty lines before a request are allowed.
        return line.empty() || readRequestLine(line);
    }
    if (!line.empty())
        return readHeader(line);
    finishHead();
    return !refusal_;
}

bool RequestReader::readRequestLine(std::string_view line) {
    const std::vector<std::string> parts = split(line, ' ');
    if (parts.size() != 3 || !parts[1].starts_with('/') || !parts[2].starts_with("HTTP/1.")) {
        refuse(400, "The request could not be understood.");
        return false;
    }
    request_.method = parts[0];
    if (request_.method != "GET" && request_.method != "POST" && request_.method != "PUT") {
        refuse(405, "The server answers GET, POST and PUT only.");
        return false;
    }
    const std::string_view target = parts[1];
    const std::size_t question = target.find('?');
    // Split before decoding, so that escaped separators stay data: "/a%3Fb?q=x%26y+z" gives the
    // path "/a?b" and "x&y z" for q. A "+" in the path stays a plus.
    request_.path = decodeUrl(target.substr(0, question), false);
    if (question != std::string_view::npos)
        for (const std::string& pair : split(target.substr(question + 1), '&')) {
            const std::size_t equals = pair.find('=');
            // Of two values for one name the first counts.
            request_.query.emplace(decodeUrl(pair.substr(0, equals), true),
                                   equals == std::string::npos ? ""
                                                               : decodeUrl(pair.substr(equals + 1), true));
        }
    requestLineRead_ = true;
    return true;
}

bool RequestReader::readHeader(std::string_view line) {
    const std::size_t colon = line.find(':');
    if (++headerLines_ > bounds_.headerLines) {
        refuse(431, "The request has too many header lines.");
        return false;
    }
    if (colon == std::string_view::npos || colon == 0) {
        refuse(400, "The request could not be understood.");
        return false;
    }
    const std::string_view name = line.substr(0, colon);
    const std::string_view value = trim(line.substr(colon + 1));
    if (sameWord(name, "Content-Length")) {
        // Only plain digits pass, so "+5" is refused. A repeated length must agree with the first,
        // or the end of the body would be in doubt.
        const std::optional<long long> length = parseLong(value);
        if (!length || *length < 0 || value.find_first_not_of("0123456789") != std::string_view::npos ||
            (contentLength_ && *contentLength_ != static_cast<std::size_t>(*length))) {
            refuse(400, "The request could not be understood.");
            return false;
        }
        contentLength_ = static_cast<std::size_t>(*length);
    } else if (sameWord(name, "Transfer-Encoding") || sameWord(name, "Content-Encoding")) {
        // Only noted here; finishHead refuses it with 411, whatever the method.
        unboundedBody_ = true;
    } else if (sameWord(name, "Expect")) {
        continueAsked_ = sameWord(value, "100-continue");
    } else if (sameWord(name, "Authorization")) {
        constexpr std::string_view bearer = "Bearer ";
        // "Bearer abc" gives "abc". A value without that exact prefix is taken whole.
        request_.token = std::string(value.substr(value.starts_with(bearer) ? bearer.size() : 0));
    }
    return true;
}

void RequestReader::finishHead() {
    headRead_ = true;
    // Only a plain body of a stated length can be bounded before it arrives.
    if (unboundedBody_ || (request_.method != "GET" && !contentLength_))
        return refuse(411, "Send a plain body with its length.");
    if (contentLength_.value_or(0) > bounds_.bodyBytes)
        return refuse(413, "The request is too large.");
    // With no body to come, the client has nothing to be told to send.
    continueWanted_ = continueAsked_ && contentLength_.value_or(0) > 0;
}

} // namespace tolvan::server
