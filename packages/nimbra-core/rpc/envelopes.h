// The messages of the realtime connection.
#pragma once

#include <optional>

#include "packages/nimbra-core/rpc/rpc.h"

namespace Nimbra::V2::Core {

struct KorWebSocketRpcRequest {
    RpcMethodInformation methodInfo;
    // None for the keep-alive ping.
    std::optional<std::string> requestJson;
};
BOOST_DESCRIBE_STRUCT(KorWebSocketRpcRequest, (), (methodInfo, requestJson))

// A response answers the oldest request that still waits.
enum class KorWebSocketResponseType { RpcResponse, Notify, Pong };
BOOST_DESCRIBE_ENUM(KorWebSocketResponseType, RpcResponse, Notify, Pong)

struct KorWebSocketRpcResponse {
    KorWebSocketResponseType type{};
    std::string responseJson;
};
BOOST_DESCRIBE_STRUCT(KorWebSocketRpcResponse, (), (type, responseJson))

// A close frame carries one of these by name.
enum class KorWebSocketCloseDescription {
    NetworkError,
    NoPingPong,
    ClientDisconnect,
    ServerMaintenance,
    SocketDisposed,
    DuplicateLogin,
    Kickout,
    ServerRevisionChanged,
    ConnectionReleased,
};
BOOST_DESCRIBE_ENUM(KorWebSocketCloseDescription, NetworkError, NoPingPong, ClientDisconnect,
                    ServerMaintenance, SocketDisposed, DuplicateLogin, Kickout, ServerRevisionChanged,
                    ConnectionReleased)

}  // namespace Nimbra::V2::Core
