// The socket thread's half of a WebSocket. Any thread may call it; it lives until its connection has ended.
#pragma once

#include <functional>

#include "engine/net/web_socket.h"

namespace Engine {

class WebSocketLink {
public:
    // Called on the socket thread.
    struct Listener {
        std::function<void()> OnOpen;
        std::function<void(WebSocketMessage)> OnMessage;
        std::function<void(std::string)> OnFailure;
    };

    // Throws WebSocketException for a scheme other than "ws" and "wss".
    static std::shared_ptr<WebSocketLink> Open(const Uri& address, Listener listener);
    virtual ~WebSocketLink() = default;

    virtual void Send(WebSocketMessage message) = 0;
    // Breaks the connection off, unless a close is under way.
    virtual void Abandon() = 0;
};

}  // namespace Engine
