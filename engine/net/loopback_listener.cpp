#include "engine/net/loopback_listener.h"

#include <httplib.h>

#include <thread>

namespace Engine {
namespace {

class Listener final : public LoopbackListener {
public:
    explicit Listener(Handler handler) {
        // Stopping waits for open connections, and browsers open some that they never use.
        constexpr int PatienceSeconds = 2;
        server.set_keep_alive_max_count(1).set_keep_alive_timeout(PatienceSeconds);
        server.set_read_timeout(PatienceSeconds).set_write_timeout(PatienceSeconds);
        server.set_payload_max_length(MaxBodyBytes).set_pre_routing_handler(RefuseUnboundedBody);
        server.set_socket_options([](socket_t listening) {
            const int yes = 1;
            setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
            fcntl(listening, F_SETFD, FD_CLOEXEC);
        });
        server.new_task_queue = [] { return new httplib::ThreadPool(4); };

        const auto serve = [handler = std::move(handler)](const httplib::Request& in,
                                                          httplib::Response& out) {
            Response response = handler({in.method, in.get_header_value("Origin"), in.body});
            out.status = response.Status;
            out.headers.insert(response.Headers.begin(), response.Headers.end());
            out.body = std::move(response.Body);
        };
        server.Get(".*", serve).Post(".*", serve).Options(".*", serve);
        server.Put(".*", serve).Patch(".*", serve).Delete(".*", serve);
    }

    ~Listener() override { server.stop(); }

    bool Start(int wanted) {
        constexpr const char* Host = "127.0.0.1";
        port = wanted == 0 ? server.bind_to_any_port(Host) : server.bind_to_port(Host, wanted) ? wanted : -1;
        if (port < 0) return false;
        acceptor = std::jthread([this] { server.listen_after_bind(); });
        // Stopping has no effect until the accept loop runs.
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::microseconds(200));
        return true;
    }

    int Port() const override { return port; }

private:
    // The library applies its size limit to plain bodies of a stated length only.
    static httplib::Server::HandlerResponse RefuseUnboundedBody(const httplib::Request& in,
                                                                httplib::Response& out) {
        const bool bodiless = in.method == "GET" || in.method == "HEAD" || in.method == "OPTIONS";
        const bool bounded = in.has_header("Content-Length") && !in.has_header("Transfer-Encoding") &&
                             !in.has_header("Content-Encoding");
        if (bodiless || bounded) return httplib::Server::HandlerResponse::Unhandled;
        out.status = 411;
        return httplib::Server::HandlerResponse::Handled;
    }

    httplib::Server server;
    int port = -1;
    std::jthread acceptor;
};

}  // namespace

std::unique_ptr<LoopbackListener> LoopbackListener::TryListen(int port, Handler handler) {
    auto listener = std::make_unique<Listener>(std::move(handler));
    return listener->Start(port) ? std::move(listener) : nullptr;
}

}  // namespace Engine
