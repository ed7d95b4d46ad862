/*
 * Serves HTTP with one reading thread and two groups of workers. HttpServer::serve starts
 * Connections::run on a thread and waits for a signal; run polls the sockets, feeds each
 * RequestReader and lets handOver queue a whole request, for which a worker then runs answer and
 * sendAll and closes the socket. The list of readings belongs to the reading thread alone; workers
 * and stop reach that thread through the atomics open_ and stopping_ and the event descriptor that
 * wakes poll. A connection carries one request.
 */
#include "server/http_server.h"

#include "engine/base/failure.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "server/http_request.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <deque>
#include <fcntl.h>
#include <functional>
#include <list>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace tolvan::server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* host = "127.0.0.1";
constexpr std::string_view apiRoot = "/api/v1/";
/// From its connection to its last byte, a request may take this long.
constexpr auto wholeRequest = std::chrono::seconds(10);
/// After an early refusal, what the client still sends is read and dropped for this long, so that the
/// refusal reaches it.
constexpr auto lingering = std::chrono::seconds(2);
constexpr auto wholeAnswer = std::chrono::seconds(30);
// One send may block this long. wholeAnswer is looked at between sends, so a slow client can hold
// a worker for about 30 + 5 seconds.
constexpr int sendSeconds = 5;
/// Connections open at once, read or answered; more wait to be accepted.
constexpr std::size_t mostConnections = 256;
constexpr std::size_t workers = 6;
/// Each check of a password takes 64 MiB for a moment.
constexpr std::size_t passwordWorkers = 2;
constexpr std::size_t readBytes = 64 * 1024;
// At most 16 * 64 KiB = 1 MiB is taken from one connection before the others get their turn.
constexpr int readsATurn = 16;

/// A file descriptor that closes itself.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    // The swap leaves the old descriptor to `other`, which closes it when it ends. Assigning a
    // fresh Descriptor() therefore closes the old one at the end of that statement.
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~Descriptor() {
        if (fd_ >= 0)
            close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

std::string_view reason(int status) {
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 411: return "Length Required";
    case 413: return "Content Too Large";
    case 414: return "URI Too Long";
    case 422: return "Unprocessable Content";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    default: return status < 500 ? "Client Error" : "Server Error";
    }
}

std::string print(int status, std::string_view type, std::string_view body) {
    return format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                  status, reason(status), type, body.size(), body);
}

std::string print(const Reply& reply) {
    return print(reply.status, "application/json", reply.body.print());
}

/// Writes what fits at once, for a short answer to a fresh connection.
void sendAtOnce(int fd, std::string_view bytes) {
    [[maybe_unused]] const ssize_t sent = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

void sendAll(int fd, std::string_view bytes) {
    // The socket was accepted as non-blocking for the reading thread. A worker may wait, and the
    // send timeout only has an effect on a blocking socket.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    const timeval patience{sendSeconds, 0};
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    const Clock::time_point deadline = Clock::now() + wholeAnswer;
    while (!bytes.empty() && Clock::now() < deadline) {
        // MSG_NOSIGNAL makes a write to a client that has gone a plain error; otherwise SIGPIPE
        // would end the process.
        const ssize_t sent = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0 && errno != EINTR)
            return;
        // An interrupted send returns -1, which remove_prefix would take for a huge size.
        bytes.remove_prefix(std::max<ssize_t>(sent, 0));
    }
}

std::string answer(const Request& request, Api& api, Media& media) {
    try {
        if (request.path.starts_with(apiRoot)) {
            Request call = request;
            // "/api/v1/users" becomes "users". handOver cuts off the same root before it asks
            // Api::checksPassword.
            call.path.erase(0, apiRoot.size());
            return print(api.answer(call));
        }
        if (const auto file = media.fetch(request.path))
            return print(200, file->type, file->bytes);
        return print(errorReply(404, "There is no such file."));
    } catch (const std::exception& error) {
        // An exception that left the worker's thread function would end the whole process, so it
        // becomes a 500 for this one client.
        log::warning("{}", error.what());
        return print(errorReply(500, "The server could not do that."));
    }
}

/// Threads that answer whole requests, first come first served.
class Workers {
public:
    using Job = std::function<void()>;

    explicit Workers(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            threads_.emplace_back([this] { work(); });
    }
    // Jobs still queued are dropped, but a running one is finished, because destroying threads_
    // joins the threads.
    ~Workers() {
        {
            // Set under the lock, or a worker between its check and its wait could miss the
            // wake-up and never end.
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
    }

    void add(Job job) {
        {
            const std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        wake_.notify_one();
    }

private:
    void work() {
        for (;;) {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_)
                return;
            Job job = std::move(jobs_.front());
            jobs_.pop_front();
            // Released before the job runs, so that the other workers can take theirs meanwhile.
            lock.unlock();
            job();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    // Last, so that the threads end before what they use.
    std::vector<std::jthread> threads_;
};

/// Reads every connection, each against its deadline, and hands whole requests to the workers.
class Connections {
public:
    Connections(int listening, Api& api, Media& media)
        : listening_(listening), api_(api), media_(media), wake_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
        if (wake_.get() < 0)
            fail("cannot make an event descriptor");
    }

    /// Returns when `stop` is called, or false when the listening socket fails.
    bool run();
    void stop() {
        stopping_ = true;
        wakeUp();
    }

private:
    struct Reading {
        Descriptor socket;
        RequestReader reader;
        Clock::time_point deadline;
        bool draining = false;
    };

    void wakeUp() {
        // The event descriptor adds up what is written and one read sets it back to zero, so many
        // wake-ups before the next poll cost a single turn.
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(wake_.get(), &one, sizeof one);
    }
    void acceptAll();
    /// False once the connection is done with here.
    bool read(Reading& reading);
    void refuse(Reading& reading, const Reply& reply);
    void handOver(Reading& reading);
    int patienceMilliseconds() const;

    int listening_;
    Api& api_;
    Media& media_;
    Descriptor wake_;
    std::atomic<bool> stopping_ = false;
    // Connections being read and those with the workers together; both sides change it.
    std::atomic<std::size_t> open_ = 0;
    std::list<Reading> reading_;
    // Last, so that they end first.
    Workers answering_{workers};
    Workers checkingPasswords_{passwordWorkers};
};

bool Connections::run() {
    std::vector<pollfd> watched;
    while (!stopping_) {
        // The order is fixed: the event descriptor at 0, the listening socket at 1 while
        // accepting, then reading_ in list order. The loop below finds its entries by that order.
        watched.assign({{wake_.get(), POLLIN, 0}});
        // Kept in a variable, because workers can lower open_ during poll and the indexes must fit
        // what was watched. At the limit the listening socket is left out, since a waiting client
        // would make poll return at once, over and over.
        const bool accepting = open_ < mostConnections;
        if (accepting)
            watched.push_back({listening_, POLLIN, 0});
        for (const Reading& reading : reading_)
            watched.push_back({reading.socket.get(), POLLIN, 0});
        if (poll(watched.data(), watched.size(), patienceMilliseconds()) < 0 && errno != EINTR)
            return false;

        std::uint64_t wakes = 0;
        [[maybe_unused]] const ssize_t drained = ::read(wake_.get(), &wakes, sizeof wakes);
        if (accepting && (watched[1].revents & (POLLERR | POLLNVAL)))
            return false;
        const std::size_t first = accepting ? 2 : 1;
        std::size_t index = first;
        const Clock::time_point now = Clock::now();
        for (auto reading = reading_.begin(); reading != reading_.end(); ++index) {
            // Hang-ups and errors go to read as well, where recv tells what happened.
            bool keep = watched[index].revents == 0 || read(*reading);
            // A refusal inside read has already moved the deadline past `now`, so it is not taken
            // for a late request here.
            if (keep && now >= reading->deadline) {
                if (reading->draining)
                    keep = false;
                else
                    refuse(*reading, errorReply(408, "The request took too long to arrive."));
            }
            if (keep) {
                ++reading;
            } else {
                reading = reading_.erase(reading);
                --open_;
            }
        }
        // Comes last, because a connection added before the loop would have no entry in `watched`.
        if (accepting && (watched[1].revents & POLLIN))
            acceptAll();
    }
    return true;
}

int Connections::patienceMilliseconds() const {
    Clock::duration shortest = std::chrono::seconds(1);
    const Clock::time_point now = Clock::now();
    for (const Reading& reading : reading_)
        shortest = std::min(shortest, reading.deadline - now);
    // Rounded up, so that poll does not return just before a deadline and spin: 0.4 ms becomes 1,
    // not 0. A deadline already past gives 0, as a negative time would make poll wait without end.
    return static_cast<int>(
        std::max<long long>(0, std::chrono::ceil<std::chrono::milliseconds>(shortest).count()));
}

void Connections::acceptAll() {
    while (open_ < mostConnections) {
        Descriptor socket(accept4(listening_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (socket.get() < 0)
            return;
        const int yes = 1;
        setsockopt(socket.get(), IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        ++open_;
        reading_.push_back({std::move(socket), RequestReader(), Clock::now() + wholeRequest});
    }
}

bool Connections::read(Reading& reading) {
    char bytes[readBytes];
    // A client that never stops sending must not keep the others waiting.
    for (int turn = 0; turn < readsATurn; ++turn) {
        const ssize_t count = recv(reading.socket.get(), bytes, sizeof bytes, 0);
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            return true;
        // Zero means that the client has finished sending. No whole request has come by then, so
        // the connection is dropped without an answer.
        if (count <= 0)
            return false;
        if (reading.draining)
            continue;
        reading.reader.feed({bytes, static_cast<std::size_t>(count)});
        if (reading.reader.takeContinue())
            sendAtOnce(reading.socket.get(), "HTTP/1.1 100 Continue\r\n\r\n");
        if (const auto& refusal = reading.reader.refusal()) {
            refuse(reading, *refusal);
            continue;
        }
        if (reading.reader.complete()) {
            handOver(reading);
            return false;
        }
    }
    return true;
}

void Connections::refuse(Reading& reading, const Reply& reply) {
    sendAtOnce(reading.socket.get(), print(reply));
    // Closing the socket with bytes unread could reset the connection and lose the answer. Only
    // the sending side is closed here; run closes the rest once lingering is over.
    shutdown(reading.socket.get(), SHUT_WR);
    reading.draining = true;
    reading.deadline = Clock::now() + lingering;
}

void Connections::handOver(Reading& reading) {
    const Request& request = reading.reader.request();
    const bool checksPassword = request.path.starts_with(apiRoot) &&
                                Api::checksPassword(request.method, request.path.substr(apiRoot.size()));
    // The count is the worker's to lower, once it is done.
    ++open_;
    // std::function needs a job that can be copied, and a Descriptor can only be moved, hence the
    // shared_ptr. The request is copied because its reading is erased right after this call.
    auto job = [this, socket = std::make_shared<Descriptor>(std::move(reading.socket)), request] {
        sendAll(socket->get(), answer(request, api_, media_));
        shutdown(socket->get(), SHUT_WR);
        *socket = Descriptor();
        --open_;
        // At the limit run does not watch the listening socket; this makes it look at open_ again.
        wakeUp();
    };
    (checksPassword ? checkingPasswords_ : answering_).add(std::move(job));
}

/// Blocks the signals that end the server, here and in every thread started from now on.
sigset_t holdEndSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

} // namespace

HttpServer::HttpServer(int port) : listening_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    if (listening_ < 0)
        fail("cannot make a socket");
    // Not SO_REUSEPORT, which would let two servers share a port without a word.
    const int yes = 1;
    setsockopt(listening_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, host, &address.sin_addr);
    socklen_t size = sizeof address;
    if (bind(listening_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        listen(listening_, SOMAXCONN) != 0 ||
        getsockname(listening_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        // The destructor does not run for an object whose constructor throws, so the socket is
        // closed by hand.
        close(listening_);
        fail(format("cannot listen on port {}", port));
    }
    fcntl(listening_, F_SETFL, fcntl(listening_, F_GETFL) | O_NONBLOCK);
    // getsockname has filled in the real port, which matters when 0 was asked for.
    origin_ = format("http://{}:{}", host, ntohs(address.sin_port));
}

HttpServer::~HttpServer() {
    close(listening_);
}

void HttpServer::serve(Api& api, Media& media) {
    // Must come before Connections, whose workers inherit the mask. A thread without it could
    // receive the signal, and the default action would end the process in the middle of an answer.
    const sigset_t endSignals = holdEndSignals();
    Connections connections(listening_, api, media);
    std::atomic<bool> broken = false;
    std::jthread reader([&] {
        broken = !connections.run();
        // Wakes the sigwait below, which would otherwise wait on with nobody reading connections.
        if (broken)
            kill(getpid(), SIGTERM);
    });
    std::puts(format("listening on {}{}", origin_, apiRoot).c_str());
    // Into a pipe the line would stay in the buffer, and whoever started the server would not
    // learn its port.
    std::fflush(stdout);

    int received = 0;
    sigwait(&endSignals, &received);
    connections.stop();
    // Joined first, so that `broken` has its final value when it is read below.
    reader.join();
    if (broken)
        fail("the listening socket failed");
}

} // namespace tolvan::server
