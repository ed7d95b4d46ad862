/*
 * Runs an HTTP server on a loopback port in a thread of its own and answers each routed request
 * from a replaceable callback. The request is recorded and shown to the callback under one mutex;
 * the answer is then sent without that lock, whole or held back, slowed, cut off or repeated.
 * Waiting answers all watch one flag that turns true once and stays so. Shutting down has to set
 * it first, or the server's thread would never finish.
 */
#include "support/fake_server.h"

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace tolvan {

struct FakeServer::Impl {
    // The lock that guards the record also serialises the handler calls, so a handler must not
    // call `requests` or `setHandler` on the same server: the mutex is not recursive. The response
    // is returned by value so that a slow answer is sent outside the lock.
    Response consultHandler(const httplib::Request& incoming) {
        const std::lock_guard lock(mutex);
        Request& request = requests.emplace_back(Request{incoming.method,
                                                         incoming.target,
                                                         {incoming.headers.begin(), incoming.headers.end()},
                                                         incoming.body});
        // The library files the connection's addresses among the headers.
        for (const char* name : {"REMOTE_ADDR", "REMOTE_PORT", "LOCAL_ADDR", "LOCAL_PORT"})
            request.headers.erase(name);
        return handler(request);
    }

    // The modes are tried in order: `endless` beats `secondsPerByte`, which beats `stallAfter`,
    // while `hang` can precede any of them. The providers run after this method has returned, so
    // each lambda carries its own copy of the response.
    void answer(const httplib::Request& incoming, httplib::Response& outgoing) {
        const Response response = consultHandler(incoming);
        if (response.hang)
            released.wait(false);
        outgoing.status = response.status;
        outgoing.headers.insert(response.headers.begin(), response.headers.end());
        if (response.endless)
            return outgoing.set_chunked_content_provider(
                response.contentType.c_str(),
                [this, response](std::size_t, httplib::DataSink& sink) { return sendAgain(response, sink); });
        if (response.secondsPerByte > 0)
            return outgoing.set_content_provider(
                response.body.size(), response.contentType.c_str(),
                [this, response](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    return trickle(response, offset, sink);
                });
        // The optional is tested, not its value: a `stallAfter` of 0 still sends the headers and
        // holds back the whole body.
        if (!response.stallAfter)
            return outgoing.set_content(response.body, response.contentType.c_str());
        outgoing.set_content_provider(response.body.size(), "application/octet-stream",
                                      [this, response](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          return sendInTwoParts(response, sink);
                                      });
    }

    bool sendInTwoParts(const Response& response, httplib::DataSink& sink) {
        // A 10-byte body with `stallAfter` 4 goes out as 4 bytes and then 6. `stallAfter` must not
        // exceed the body's size, as the rest is an unsigned difference.
        const std::size_t first = *response.stallAfter;
        sink.write(response.body.data(), first);
        if (response.drop)
            return false;
        released.wait(false);
        return sink.write(response.body.data() + first, response.body.size() - first);
    }

    /// Sleeps that long, or less once released.
    void pause(float seconds) const {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
        // An atomic wait has no timeout, so the flag is polled every 5 ms.
        while (!released && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    bool trickle(const Response& response, std::size_t offset, httplib::DataSink& sink) {
        pause(response.secondsPerByte);
        // httplib calls back with the offset moved on by what was written. Released after 2 of 5
        // bytes, the next call sends the other 3 at once.
        return sink.write(response.body.data() + offset, released ? response.body.size() - offset : 1);
    }

    bool sendAgain(const Response& response, httplib::DataSink& sink) {
        if (released) {
            sink.done();
            return true;
        }
        pause(0.01f);
        return sink.write(response.body.data(), response.body.size());
    }

    std::mutex mutex;
    Handler handler;
    std::vector<Request> requests;
    std::atomic<bool> released = false;
    httplib::Server server;
    int port = 0;
    std::thread thread;
};

FakeServer::FakeServer(Handler handler) : impl_(std::make_unique<Impl>()) {
    setHandler(std::move(handler));
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
        impl_->answer(request, response);
    };
    httplib::Server& server = impl_->server;
    server.Get(".*", answer).Post(".*", answer).Put(".*", answer);
    // An idle connection would keep the server from stopping.
    server.set_keep_alive_max_count(1).set_tcp_nodelay(true);
    impl_->port = server.bind_to_any_port("127.0.0.1");
    if (impl_->port < 0)
        throw std::runtime_error("Cannot listen on loopback");
    impl_->thread = std::thread([&server] { server.listen_after_bind(); });
    // `stop` has no effect on a server that is not running yet, so an early destructor would wait
    // for the thread forever.
    while (!server.is_running())
        std::this_thread::yield();
}

FakeServer::~FakeServer() {
    release();
    impl_->server.stop();
    impl_->thread.join();
}

std::string FakeServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(impl_->port) + path;
}

std::vector<FakeServer::Request> FakeServer::requests() const {
    const std::lock_guard lock(impl_->mutex);
    return impl_->requests;
}

void FakeServer::setHandler(Handler handler) {
    const std::lock_guard lock(impl_->mutex);
    impl_->handler = std::move(handler);
}

int FakeServer::openConnections() const {
    // The server's end of a connection is established until the other end closes it.
    constexpr std::string_view established = "01";
    std::ostringstream local;
    // The table shows the address as a little-endian number in hex: port 8080 gives
    // "0100007F:1F90".
    local << "0100007F:" << std::uppercase << std::hex << std::setw(4) << std::setfill('0') << impl_->port;
    std::ifstream table("/proc/net/tcp");
    int count = 0;
    for (std::string line; std::getline(table, line);) {
        std::istringstream fields(line);
        std::string slot, source, destination, state;
        fields >> slot >> source >> destination >> state;
        // Matching the local side leaves out the client's end of the same connection, and the
        // state leaves out the listening socket.
        count += source == local.str() && state == established;
    }
    return count;
}

void FakeServer::release() {
    impl_->released = true;
    impl_->released.notify_all();
}

} // namespace tolvan
