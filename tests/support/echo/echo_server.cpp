/*
 * Runs an HTTP server on a thread of its own that takes one connection at a time: Accept waits for
 * it, Serve reads a single request, and Record stores that and builds the answer. The test's
 * thread reads the requests and sets the answer under the same mutex that Record holds.
 */
#include "tests/support/echo/echo_server.h"

// Beast, since httplib drops a header whose value is empty.
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <mutex>
#include <optional>
#include <thread>

namespace Testing {

namespace http = boost::beast::http;
using boost::asio::ip::tcp;

struct EchoServer::Parts {
    void Accept() {
        Acceptor.async_accept([this](boost::system::error_code error, tcp::socket socket) {
            if (!error) Serve(socket);
            // Queued again even after an error, since the context's run would return once it had
            // no work left.
            Accept();
        });
    }

    void Serve(tcp::socket& socket) {
        boost::system::error_code error;
        boost::beast::flat_buffer buffer;
        http::request<http::string_body> request;
        http::read(socket, buffer, request, error);
        if (!error) http::write(socket, Record(request), error);
    }

    http::response<http::string_body> Record(const http::request<http::string_body>& request) {
        const std::lock_guard lock(Mutex);
        Request& seen =
            Seen.emplace_back(std::string(request.method_string()), std::string(request.target()));
        // A header sent twice keeps its first value, as emplace doesn't overwrite.
        for (const auto& header : request) seen.Headers.emplace(header.name_string(), header.value());
        seen.Body = request.body();

        http::response<http::string_body> response;
        response.result(Status);
        response.set("Served-By", "echo");
        // Serve reads one request per connection, so the client must open a new one for the next.
        response.keep_alive(false);
        // Echoes only until AnswerWith is called; an empty body given there still counts as an
        // answer.
        response.body() = Body.value_or(request.body());
        response.prepare_payload();
        return response;
    }

    std::mutex Mutex;
    std::vector<Request> Seen;
    int Status = 200;
    std::optional<std::string> Body;

    boost::asio::io_context Context;
    // Port 0 lets the system pick a free one. The order of these members matters: the acceptor
    // needs the context, and Port asks the acceptor what it got.
    tcp::acceptor Acceptor{Context, {boost::asio::ip::address_v4::loopback(), 0}};
    const int Port = Acceptor.local_endpoint().port();
    std::jthread Thread;
};

EchoServer::EchoServer() : parts(std::make_unique<Parts>()) {
    // Must come before the thread starts, or run would find no work and return at once.
    parts->Accept();
    parts->Thread = std::jthread([this] { parts->Context.run(); });
}

EchoServer::~EchoServer() {
    parts->Context.stop();
    parts->Thread.join();
}

std::string EchoServer::Url() const {
    return "http://127.0.0.1:" + std::to_string(parts->Port);
}

void EchoServer::AnswerWith(int status, std::string body) {
    const std::lock_guard lock(parts->Mutex);
    parts->Status = status;
    parts->Body = std::move(body);
}

std::vector<EchoServer::Request> EchoServer::Requests() const {
    const std::lock_guard lock(parts->Mutex);
    return parts->Seen;
}

}  // namespace Testing
