/*
 * Joins the backend, the routes and the two listeners into one running server. Construction fills
 * the route table, declares the service names to the conditions and opens the ports last, so no
 * request meets a half-filled table. The public methods then work on that same state.
 */
#include "services/server.h"

#include "services/backend.h"
#include "services/http_listener.h"
#include "services/ntp_responder.h"
#include "services/routes/routes.h"

#include <fmt/format.h>

#include <optional>

namespace Services {

struct Server::Parts {
    explicit Parts(const ServerOptions& options) : State(options.DataDirectory, options.ShareDirectory) {
        AddAllRoutes(Routes, State);
        State.Conditions.Declare(NtpResponder::ServiceName);
        for (const Route& route : Routes.Routes()) {
            if (!route.Service.empty()) {
                State.Conditions.Declare(route.Service);
            }
        }
        Listen(options.Port);
    }

    // The free TCP port that the system hands out may be taken for UDP: then ask for another.
    void Listen(int port) {
        // A fixed port gets one try, port 0 gets ten. Each round replaces the HTTP listener; a
        // failure to open that one is not caught here and ends the loop at once.
        for (int attemptsLeft = port == 0 ? 10 : 1; !Ntp;) {
            Http.emplace(port, Routes, State.Conditions);
            try {
                Ntp.emplace(Http->Port(), State.Clock, State.Conditions);
            } catch (const std::runtime_error&) {
                if (--attemptsLeft == 0) {
                    throw;
                }
            }
        }
    }

    // Members are destroyed from last to first: the listeners go before the routes, and the routes
    // before the state their handlers refer to.
    Backend State;
    Router Routes;
    std::optional<HttpListener> Http;
    std::optional<NtpResponder> Ntp;
};

Server::Server(const ServerOptions& options) : parts(std::make_unique<Parts>(options)) {}

Server::~Server() = default;

int Server::Port() const {
    return parts->Http->Port();
}

std::string Server::Url() const {
    return fmt::format("http://127.0.0.1:{}", Port());
}

void Server::SetCondition(std::string_view service, Condition condition) {
    parts->State.Conditions.Set(service, condition);
}

void Server::SetClockOffset(std::chrono::seconds offset) {
    parts->State.Clock.SetOffset(offset);
}

Backend& Server::State() {
    return parts->State;
}

}  // namespace Services
