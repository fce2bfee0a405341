// Where the browser's sign-in page posts its result. Any page could post to a loopback port, so a result is
// taken only while a sign-in expects one, and only from that sign-in page's origin.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/net/loopback_listener.h"

namespace Korvin::Auth {

namespace UtiUtils {
// The sign-in page tries these in turn.
inline constexpr std::array LocalPortRange{11100, 11101, 11102, 11103, 11104,
                                           11105, 11106, 11107, 11108, 11109};

std::string GenerateKorvinAuthStandaloneUri(const std::string& url, const std::string& platformType,
                                            const std::string& webClientId, const std::string& redirectUri);
}  // namespace UtiUtils

class LocalServer {
public:
    LocalServer();

    // Raised on the main thread with the posted text.
    Engine::Event<const std::string&>& ReceivedResponseData();
    // Lets pages of that origin post while the subscription lives.
    Engine::Subscription AcceptFrom(const std::string& origin);

    // Binds the first free port of the range; IOException when there is none.
    void StartServer();
    void StopServer() { listener.reset(); }
    bool IsRunning() const { return listener != nullptr; }

private:
    struct Inbox;

    std::shared_ptr<Inbox> inbox;
    std::unique_ptr<Engine::LoopbackListener> listener;
};

}  // namespace Korvin::Auth
