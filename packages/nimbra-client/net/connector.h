// The client's end of the realtime connection. The game never opens it, but closes it with each application.
#pragma once

#include <deque>

#include "engine/core/completion_source.h"
#include "packages/nimbra-core/rpc/envelopes.h"

namespace Korvin::Auth {
class AuthAgent;
}

namespace Nimbra::V2::Client {

class Connector final : public Core::IMessageRequester {
public:
    explicit Connector(std::shared_ptr<Korvin::Auth::AuthAgent> authAgent)
        : authAgent(std::move(authAgent)) {}

    // Harmless on a connector that never connected. Waiting requests end by their own time-out.
    Engine::Task<> CloseAsync();

private:
    struct PendingRequest {
        Core::KorWebSocketRpcRequest Envelope;
        Engine::CompletionSource<std::string> Answer;
    };

    // Without a connection, the answer is NotConnected.
    Engine::Task<std::string> RequestJsonAsync(Core::RpcMethodInformation info,
                                               std::string requestJson) override;

    std::shared_ptr<Korvin::Auth::AuthAgent> authAgent;
    Engine::CancellationTokenSource activeCloseCts;
    Engine::CancellationTokenSource webSocketCts;
    Engine::Task<> sendTask;
    Engine::Task<> recvTask;
    std::deque<PendingRequest> rpcQueue;
};

}  // namespace Nimbra::V2::Client
