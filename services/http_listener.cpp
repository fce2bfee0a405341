#include "services/http_listener.h"

#include "engine/core/file_faults.h"
#include "engine/core/json.h"
#include "services/conditions.h"
#include "services/http.h"

#include <fmt/format.h>
#include <httplib.h>
#include <poll.h>

#include <future>
#include <list>
#include <set>

namespace Services {
namespace {

constexpr const char* Loopback = "127.0.0.1";
constexpr std::size_t MaxBodyBytes = 16 << 20;
constexpr int SocketTimeoutSeconds = 30;
constexpr int SilencePollMilliseconds = 20;

// A fixed pool would let silent services and waiting listeners starve everyone else.
class ThreadPerConnection final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> serve) override {
        running.remove_if([](const std::future<void>& connection) {
            return connection.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        running.push_back(std::async(std::launch::async, std::move(serve)));
    }
    void shutdown() override { running.clear(); }

private:
    std::list<std::future<void>> running;
};

bool HangsUpWithin(socket_t connection, int milliseconds) {
    pollfd watched{connection, POLLRDHUP, 0};
    return poll(&watched, 1, milliseconds) > 0;
}

Request ToRequest(const httplib::Request& received, socket_t connection) {
    constexpr std::string_view BearerPrefix = "Bearer ";
    Request request;
    request.Method = received.method;
    request.Path = received.path;
    request.Query.insert(received.params.begin(), received.params.end());
    request.Body = received.body;
    if (const std::string header = received.get_header_value("Authorization");
        header.starts_with(BearerPrefix)) {
        request.Bearer = header.substr(BearerPrefix.size());
    }
    request.IsAbandoned = [connection] { return HangsUpWithin(connection, 0); };
    return request;
}

}  // namespace

class HttpListener::Implementation final : private httplib::Server {
public:
    Implementation(const Router& router, const Conditions& conditions)
        : router(router), conditions(conditions) {
        new_task_queue = [] { return new ThreadPerConnection; };
        set_payload_max_length(MaxBodyBytes);
        set_tcp_nodelay(true);
        // The library's default would let a second server share the port unnoticed.
        set_socket_options([](socket_t listening) {
            const int yes = 1;
            setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
            fcntl(listening, F_SETFD, FD_CLOEXEC);
        });
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            Serve(request, response);
        };
        Get(".*", serve).Post(".*", serve).Put(".*", serve).Patch(".*", serve).Delete(".*", serve);
    }

    ~Implementation() override {
        stop();
        const std::lock_guard lock(mutex);
        stopping = true;
        for (const socket_t open : connections) {
            ::shutdown(open, SHUT_RDWR);
        }
    }

    int Start(int wanted) {
        const int port = wanted == 0                      ? bind_to_any_port(Loopback)
                         : bind_to_port(Loopback, wanted) ? wanted
                                                          : -1;
        if (port < 0) {
            throw std::runtime_error(fmt::format("cannot listen on {}:{}: is it in use?", Loopback, wanted));
        }
        // The library's own backlog of five drops a burst of requests.
        ::listen(svr_sock_, SOMAXCONN);
        acceptor = std::jthread([this] { listen_after_bind(); });
        // Stopping has no effect until the accept loop runs.
        while (!is_running()) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return port;
    }

private:
    // Taken over from the library so that a handler can reach its socket, to hang up or to watch it.
    bool process_and_close_socket(socket_t accepted) override {
        connection = accepted;
        if (Track(accepted)) {
            httplib::detail::process_client_socket(accepted, SocketTimeoutSeconds, 0, SocketTimeoutSeconds, 0,
                                                   [this](httplib::Stream& stream) {
                                                       bool closed = false;
                                                       return process_request(stream, true, closed, nullptr);
                                                   });
        }
        const std::lock_guard lock(mutex);
        connections.erase(accepted);
        ::shutdown(accepted, SHUT_RDWR);
        return close(accepted) == 0;
    }

    bool Track(socket_t accepted) {
        const std::lock_guard lock(mutex);
        connections.insert(accepted);
        return !stopping;
    }

    void Serve(const httplib::Request& received, httplib::Response& sent) const {
        Request request = ToRequest(received, connection);
        const Route* route = router.Match(request);
        const Response response = route ? Answer(*route, request) : Response{404, "No such route."};
        sent.status = response.Status;
        sent.set_content(response.Body, response.ContentType);
    }

    Response Answer(const Route& route, const Request& request) const {
        switch (conditions.Get(route.Service)) {
            case Condition::Up: return Run(route, request);
            case Condition::Failing: return {503, "Service unavailable."};
            case Condition::Nonsense:
                return {200, "<html><body>Welcome to the guest network!</body></html>", "text/html"};
            case Condition::Silent:
                while (conditions.Get(route.Service) == Condition::Silent &&
                       !HangsUpWithin(connection, SilencePollMilliseconds)) {
                }
                break;
            case Condition::Down: break;
        }
        ::shutdown(connection, SHUT_RDWR);
        return {};
    }

    static Response Run(const Route& route, const Request& request) {
        try {
            return route.Handle(request);
        } catch (const Engine::JsonNestingException& error) {
            return {400, error.Message()};
        } catch (const std::exception& error) {
            // A game that runs the services in its own process names such a file to its player.
            if (const auto* fault = dynamic_cast<const Engine::FileFaultException*>(&error))
                Engine::FileFaults::Report(*fault);
            fmt::print(stderr, "services: {} {} failed: {}\n", route.Method, route.Path, error.what());
            return {500, "Internal error."};
        }
    }

    static inline thread_local socket_t connection = INVALID_SOCKET;

    const Router& router;
    const Conditions& conditions;
    std::mutex mutex;
    std::set<socket_t> connections;
    bool stopping = false;
    // Last, so that it is joined before the members its connections use are gone.
    std::jthread acceptor;
};

HttpListener::HttpListener(int wanted, const Router& router, const Conditions& conditions)
    : implementation(std::make_unique<Implementation>(router, conditions)),
      port(implementation->Start(wanted)) {}

HttpListener::~HttpListener() = default;

}  // namespace Services
