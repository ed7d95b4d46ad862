/*
 * Checks the HTTP client against a local fake server, whose handler decides each answer and which
 * records the requests it received. Tests look at both ends: the transfer shows what the caller
 * gets, and `server.requests()` what was really sent. Most go through `fetch`, while those about
 * timing or dropped transfers keep the client themselves. The last test covers the URL rule alone
 * and needs no server.
 */
#include "engine/net/http.h"

#include "support/fake_server.h"

#include <gtest/gtest.h>

namespace tolvan {
namespace {

using Request = FakeServer::Request;
using Response = FakeServer::Response;

// The client is gone when this returns, so a transfer must keep its result without it.
HttpTransfer fetch(const HttpRequest& request) {
    Http client;
    HttpTransfer transfer = client.send(request);
    client.awaitAll(20);
    return transfer;
}

TEST(Http, SendsTheRequestAndUnpacksTheAnswer) {
    // Echoes the body with an error status, which must count as an HTTP error and still deliver
    // the body.
    FakeServer server([](const Request& request) { return Response{request.body, 422}; });
    const std::string body(5000, 'x');
    const auto answer = fetch({"PUT", server.url("/form?a=" + urlEncode("1 &é")), {}, body});
    EXPECT_EQ(answer.body(), body);
    EXPECT_TRUE(answer.httpError());
    EXPECT_EQ(answer.progress(), 1);
    const Request seen = server.requests().at(0);
    // The é is encoded as its two UTF-8 bytes, C3 and A9.
    EXPECT_EQ(seen.method + ' ' + seen.target, "PUT /form?a=1%20%26%C3%A9");
    EXPECT_EQ(seen.headers.at("Accept-Encoding"), "gzip, deflate");
}

TEST(Http, KeepsTheTokenFromOtherHosts) {
    // Made first because the other handler uses its address, and so destroyed last.
    FakeServer other([](const Request&) { return Response{"there"}; });
    FakeServer server([&](const Request&) { return Response{"", 302, {{"Location", other.url()}}}; });
    EXPECT_EQ(fetch({"GET", server.url(), {{"Authorization", "secret"}}}).body(), "there");
    EXPECT_TRUE(server.requests().at(0).headers.contains("Authorization"));
    EXPECT_FALSE(other.requests().at(0).headers.contains("Authorization"));
}

TEST(Http, RefusesWhatIsUnsafe) {
    FakeServer server([](const Request& request) {
        if (request.target == "/huge")
            return Response{std::string(Http::maxBodyBytes + 1, ' ')};
        return request.target == "/file" ? Response{"", 302, {{"Location", "file:///etc/passwd"}}}
                                         : Response{};
    });
    for (const std::string& url : {std::string("file:///etc/passwd"), server.url("/file"),
                                   server.url("/huge"), FakeServer::unreachableUrl()})
        EXPECT_TRUE(fetch({"GET", url}).networkError()) << url;
    // The line break would start a second header, so the request has to fail as a whole.
    EXPECT_TRUE(fetch({"GET", server.url(), {{"Authorization", "a\r\nX-Evil: 1"}}}).networkError());
}

TEST(Http, ReportsProgressAndWaitsOnlySoLong) {
    FakeServer server([](const Request&) { return Response{.body = "12345678", .stallAfter = 2}; });
    Http client;
    const auto transfer = client.send({"GET", server.url()});
    // Waits for the first bytes, since progress could still be 0 before them. The server then
    // stalls after 2 of 8 bytes, which is the 0.25 below.
    while (transfer.body().empty() && !transfer.done())
        client.pump();
    client.awaitAll(0.05f);
    EXPECT_FALSE(transfer.done());
    EXPECT_EQ(transfer.progress(), 0.25f);
    server.release();
    client.awaitAll(20);
    EXPECT_EQ(transfer.body(), "12345678");
}

TEST(Http, ADroppedRequestIsAbortedUnlessDetached) {
    FakeServer server([](const Request&) { return Response{}; });
    Http client;
    // The transfer is destroyed at the end of this statement, before the client is pumped, so the
    // server never sees the request.
    std::ignore = client.send({"GET", server.url("/dropped")});
    client.send({"POST", server.url("/kept")}).detach();
    client.awaitDetached(20);
    // An assertion that stops the test, as the next line reads the first element.
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].target, "/kept");
}

TEST(Url, PlainHttpIsSecureOnlyToLoopback) {
    for (const char* url :
         {"https://a.example/", "http://localhost:1/", "http://127.0.0.2/", "http://[::1]:8/"})
        EXPECT_TRUE(isSecureUrl(url)) << url;
    for (const char* url : {"", "a.example", "http://a.example/", "http://127.0.0.1.example/",
                            "http://localhost@a.example/", "ftp://localhost/"})
        EXPECT_FALSE(isSecureUrl(url)) << url;
}

} // namespace
} // namespace tolvan
