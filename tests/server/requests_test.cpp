/*
 * Checks how the local server bounds the size and the pace of requests, by sending bytes that an
 * ordinary client would not. RawClient opens a socket to the port in the server's address, sends
 * fragments as they are, and reads until the connection ends or stays silent too long. The tests
 * judge the status line, and ordinary requests beside them show that others are still served.
 */
#include "engine/base/strings.h"
#include "server_fixture.h"

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace tolvan {
namespace {

using testing::StartsWith;

/// A client that writes what it likes, as slowly as it likes.
class RawClient {
public:
    explicit RawClient(const LocalServer& server) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        const std::string url = server.apiUrl();
        // The port stands between the last colon and "/api": with the colon at 16 and "/api" at
        // 21, four digits are taken from 17. A later colon in the address would break this.
        const auto port = parseInt(url.substr(url.rfind(':') + 1, url.find("/api") - url.rfind(':') - 1));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port.value()));
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        // However long the server takes, a test that waits for it ends.
        const timeval patience{20, 0};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        if (connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            ADD_FAILURE() << "cannot connect";
    }
    // The destructor closes the descriptor, so a copy would close it twice.
    RawClient(const RawClient&) = delete;
    ~RawClient() { close(socket_); }

    // Without MSG_NOSIGNAL, a write to a connection that the server has closed would end the test
    // process by SIGPIPE instead of returning false. A partial write counts as success.
    bool send(std::string_view bytes) {
        return ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) > 0;
    }

    /// What the server answered, up to its end of the connection.
    std::string answer() {
        std::string answer;
        char bytes[4096];
        for (ssize_t count; (count = recv(socket_, bytes, sizeof bytes, 0)) > 0;)
            answer.append(bytes, static_cast<std::size_t>(count));
        return answer;
    }

private:
    int socket_;
};

using ServerRequests = ServerTest;

TEST_F(ServerRequests, AHeadWithEndlessLinesIsRefused) {
    RawClient client(server);
    std::string head = "GET /api/v1/standards HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    for (int line = 0; line < 5000; ++line)
        head += format("X-Line-{}: {}\r\n", line, std::string(40, 'x'));
    client.send(head + "\r\n");
    EXPECT_THAT(client.answer(), StartsWith("HTTP/1.1 431 "));

    RawClient ordinary(server);
    ordinary.send("GET /api/v1/standards HTTP/1.1\r\nHost: 127.0.0.1\r\nX-One: 1\r\n\r\n");
    EXPECT_THAT(ordinary.answer(), StartsWith("HTTP/1.1 200 "));
}

TEST_F(ServerRequests, AnEndlessBodyIsRefusedAtOnceAndCutOff) {
    RawClient client(server);
    // No byte of the body follows before the answer is read, so the refusal must rest on the
    // declared length alone, which also exceeds 32 bits.
    client.send("POST /api/v1/game/level_result HTTP/1.1\r\nContent-Length: 10000000000\r\n\r\n");
    EXPECT_THAT(client.answer(), StartsWith("HTTP/1.1 413 "));
    const std::string chunk(64 * 1024, ' ');
    const auto start = std::chrono::steady_clock::now();
    // Only a server that closes the connection ends this loop before its bound.
    while (client.send(chunk) && std::chrono::steady_clock::now() - start < std::chrono::seconds(60)) {
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
}

TEST_F(ServerRequests, SlowClientsStarveNobodyAndAreCutOff) {
    std::vector<std::unique_ptr<RawClient>> slow;
    for (int client = 0; client < 16; ++client)
        slow.push_back(std::make_unique<RawClient>(server));
    // Each sends its head a byte at a time, for as long as the ordinary request below takes.
    std::atomic<bool> answered = false;
    // The head is 60 bytes long and lacks its blank line; from byte 60 on it starts over, so no
    // request is ever complete. At 200 ms a round, 150 rounds take at least 30 seconds.
    std::jthread trickle([&] {
        const std::string head = "POST /api/v1/login/email HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
        for (std::size_t sent = 0; !answered && sent < 150; ++sent) {
            for (const auto& client : slow)
                client->send(head.substr(sent % head.size(), 1));
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    });
    EXPECT_EQ(server.request("GET", "standards").status, 200);
    answered = true;
    trickle.join();
    for (const auto& client : slow)
        EXPECT_THAT(client->answer(), StartsWith("HTTP/1.1 408 "));
}

TEST_F(ServerRequests, AResultUploadIsBounded) {
    const std::string token = server.signUp();
    // Pads to exactly size bytes: the win loses its last brace, then come 12 characters, the
    // spaces and 2 more, hence the 13. A size below win.size() + 13 would wrap around.
    const auto upload = [](std::size_t size) {
        const std::string win = winOf(101, 900, 2);
        return win.substr(0, win.size() - 1) + R"(,"padding":")" + std::string(size - win.size() - 13, ' ') +
               "\"}";
    };
    EXPECT_EQ(server.request("POST", "game/level_result", token, upload(200'000)).status, 200);
    EXPECT_EQ(server.request("POST", "game/level_result", token, upload(300'000)).status, 413);
    EXPECT_EQ(server.request("POST", "game/level_result", token, upload(1 << 20)).status, 413);
    // The two refused uploads must leave nothing behind.
    ASSERT_EQ(server.uploads().size(), 1u);
    EXPECT_EQ(server.uploads()[0].size(), 200'000u);
}

} // namespace
} // namespace tolvan
