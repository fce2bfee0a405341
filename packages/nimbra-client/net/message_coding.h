// How envelopes travel: a short one as enciphered text, a long one compressed and enciphered as bytes.
#pragma once

#include "engine/net/web_socket.h"
#include "packages/nimbra-core/rpc/envelopes.h"

namespace Nimbra::V2::Client::MessageCoding {

// The threshold counts UTF-16 units, as the backend does.
Engine::WebSocketMessage Encode(const Core::KorWebSocketRpcRequest& request, int compressThreshold);
// Of a text or binary message. Throws an Engine::Exception for anything that is not an envelope.
Core::KorWebSocketRpcResponse Decode(const Engine::WebSocketMessage& message);

}  // namespace Nimbra::V2::Client::MessageCoding
