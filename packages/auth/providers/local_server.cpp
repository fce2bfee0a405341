#include "packages/auth/providers/local_server.h"

#include <mutex>
#include <set>

#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "engine/core/scheduler.h"
#include "packages/auth/auth_klog.h"

namespace Korvin::Auth {

using namespace Engine;

std::string UtiUtils::GenerateKorvinAuthStandaloneUri(const std::string& url, const std::string& platformType,
                                                      const std::string& webClientId,
                                                      const std::string& redirectUri) {
    return url + "?platformType=" + platformType + "&clientId=" + webClientId + "&redirectUri=" + redirectUri;
}

// What the listener's threads share with the main thread.
struct LocalServer::Inbox : std::enable_shared_from_this<Inbox> {
    std::mutex Mutex;
    std::multiset<std::string> AcceptedOrigins;
    Event<const std::string&> Received;

    int Take(const LoopbackListener::Request& request) {
        if (request.Method == "OPTIONS") return 200;
        if (request.Method != "POST") {
            AuthKLog::Debug("Invalid HTTP method");
            return 405;
        }
        if (const std::lock_guard lock(Mutex); !AcceptedOrigins.contains(request.Origin)) return 403;

        AuthKLog::Verbose(Format("Received a body of {0} characters.", request.Body.size()));
        Post([weak = weak_from_this(), body = request.Body] {
            if (const auto inbox = weak.lock()) inbox->Received.Raise(body);
        });
        return 200;
    }
};

LocalServer::LocalServer() : inbox(std::make_shared<Inbox>()) {}

Event<const std::string&>& LocalServer::ReceivedResponseData() {
    return inbox->Received;
}

Subscription LocalServer::AcceptFrom(const std::string& origin) {
    const std::lock_guard lock(inbox->Mutex);
    return Subscription([inbox = inbox, entry = inbox->AcceptedOrigins.insert(origin)] {
        const std::lock_guard lock(inbox->Mutex);
        inbox->AcceptedOrigins.erase(entry);
    });
}

void LocalServer::StartServer() {
    AuthKLog::Verbose(Format("Try to start server... previous IsListening: {0}", IsRunning()));
    if (IsRunning()) return AuthKLog::Verbose("The server is already started");

    const auto answer = [inbox = inbox](const LoopbackListener::Request& request) {
        return LoopbackListener::Response{
            inbox->Take(request),
            {{"Access-Control-Allow-Origin", "*"},
             {"Access-Control-Allow-Headers",
              "Content-Type, Access-Control-Allow-Headers, Authorization, X-Requested-With"}}};
    };
    for (const int port : UtiUtils::LocalPortRange) {
        listener = LoopbackListener::TryListen(port, answer);
        if (listener) return AuthKLog::Debug(Format("localServerUri: http://localhost:{0}/", port));
    }
    throw IOException(Format("No port from {0} to {1} is free for the sign-in.",
                             UtiUtils::LocalPortRange.front(), UtiUtils::LocalPortRange.back()));
}

}  // namespace Korvin::Auth
