// The client's end of one WebSocket, "ws" or "wss". Sockets are served on a thread of their own, and this
// object belongs to the main thread. Certificates are verified.
#pragma once

#include <memory>

#include "engine/core/bytes.h"
#include "engine/core/cancellation.h"
#include "engine/core/errors.h"
#include "engine/core/task.h"
#include "engine/net/uri.h"

namespace Engine {

ENGINE_DECLARE_EXCEPTION(WebSocketException, IOException, "The WebSocket failed.");

enum class WebSocketMessageType { Text, Binary, Close };

struct WebSocketMessage {
    WebSocketMessageType Type = WebSocketMessageType::Text;
    // Of a close, its description.
    Bytes Data;
};

class WebSocketLink;

// Failures are WebSocketExceptions.
class WebSocket {
public:
    WebSocket();
    WebSocket(const WebSocket&) = delete;
    // Breaks the connection off, unless it is being closed.
    ~WebSocket();

    // Once for each object.
    Task<> ConnectAsync(Uri address, CancellationToken token = {});
    bool IsOpen() const;

    // Messages leave whole and in order, without the caller waiting. One that cannot be written fails the
    // socket.
    void Send(WebSocketMessage message);
    // The next whole message. What arrived before a failure comes first. Cancelling leaves the socket as it
    // is.
    Task<WebSocketMessage> ReceiveAsync(CancellationToken token = {});
    // A normal closure, after the messages sent so far. The peer's answer is received as a close, and a peer
    // that gives none is dropped in a few seconds. Harmless in any state.
    void CloseOutput();

private:
    struct Inbox;

    std::shared_ptr<Inbox> inbox;
    std::shared_ptr<WebSocketLink> link;
};

}  // namespace Engine
