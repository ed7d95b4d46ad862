#include "server/http_server.h"

#include "engine/base/failure.h"
#include "engine/base/log.h"
#include "server/content/json_tools.h"

#include <csignal>
#include <httplib.h>

namespace tolvan::server {
namespace {

constexpr const char* host = "127.0.0.1";
constexpr std::string_view apiRoot = "/api/v1/";
constexpr std::size_t largestBody = 1 << 20;
constexpr std::size_t workers = 6;
constexpr int patienceSeconds = 2;

using Handled = httplib::Server::HandlerResponse;

void send(const Reply& reply, httplib::Response& response) {
    response.status = reply.status;
    response.set_content(reply.body.print(), "application/json");
}

void sendError(int status, std::string_view error, httplib::Response& response) {
    send({status, object({{"error", error}})}, response);
}

Request readRequest(const httplib::Request& request) {
    constexpr std::string_view bearer = "Bearer ";
    const std::string authorisation = request.get_header_value("Authorization");
    return {.method = request.method,
            .path = request.path.substr(apiRoot.size()),
            .query = {request.params.begin(), request.params.end()},
            .token = authorisation.substr(authorisation.starts_with(bearer) ? bearer.size() : 0),
            .body = request.body};
}

void answer(const httplib::Request& request, httplib::Response& response, Api& api, Media& media) {
    try {
        if (request.path.starts_with(apiRoot))
            send(api.answer(readRequest(request)), response);
        else if (const auto file = media.fetch(request.path))
            response.set_content(file->bytes, file->type);
        else
            sendError(404, "There is no such file.", response);
    } catch (const std::exception& error) {
        log::warning("{}", error.what());
        sendError(500, "The server could not do that.", response);
    }
}

// The library bounds only bodies of a stated length that are not compressed.
Handled refuseUnboundedBody(const httplib::Request& request, httplib::Response& response) {
    if (request.method == "GET" ||
        (request.has_header("Content-Length") && !request.has_header("Transfer-Encoding") &&
         !request.has_header("Content-Encoding")))
        return Handled::Unhandled;
    sendError(411, "Send a plain body with its length.", response);
    return Handled::Handled;
}

void explainError(const httplib::Request&, httplib::Response& response) {
    if (response.body.empty())
        sendError(response.status, "The request could not be understood.", response);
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

HttpServer::HttpServer(int port) : server_(std::make_unique<httplib::Server>()) {
    // The library's own choice, SO_REUSEPORT, would let two servers share a port without a word.
    server_->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    server_->set_tcp_nodelay(true);
    const int bound = port == 0                           ? server_->bind_to_any_port(host)
                      : server_->bind_to_port(host, port) ? port
                                                          : -1;
    if (bound < 0)
        fail(format("cannot listen on port {}", port));
    origin_ = format("http://{}:{}", host, bound);

    server_->new_task_queue = [] { return new httplib::ThreadPool(workers); };
    // An idle connection would hold a worker, and hold up the end.
    server_->set_keep_alive_max_count(1);
    server_->set_keep_alive_timeout(patienceSeconds);
    server_->set_read_timeout(patienceSeconds);
    server_->set_payload_max_length(largestBody);
    server_->set_pre_routing_handler(refuseUnboundedBody);
    server_->set_error_handler(httplib::Server::Handler(explainError));
}

HttpServer::~HttpServer() = default;

void HttpServer::serve(Api& api, Media& media) {
    const auto handler = [&](const httplib::Request& request, httplib::Response& response) {
        answer(request, response, api, media);
    };
    server_->Get(".*", handler).Post(".*", handler).Put(".*", handler);

    const sigset_t endSignals = holdEndSignals();
    std::atomic<bool> broken = false;
    std::jthread listener([&] {
        broken = !server_->listen_after_bind();
        kill(getpid(), SIGTERM);
    });
    // A server that is not running yet would ignore being stopped.
    while (!server_->is_running() && !broken)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    std::puts(format("listening on {}{}", origin_, apiRoot).c_str());
    std::fflush(stdout);

    int received = 0;
    sigwait(&endSignals, &received);
    if (broken)
        fail("the listening socket failed");
    server_->stop();
}

} // namespace tolvan::server
