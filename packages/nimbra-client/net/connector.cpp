#include "packages/nimbra-client/net/connector.h"

namespace Nimbra::V2::Client {
using namespace Engine;
using namespace Core;

Task<> Connector::CloseAsync() {
    activeCloseCts.Cancel();
    webSocketCts.Cancel();
    co_await std::exchange(sendTask, {});
    co_await std::exchange(recvTask, {});
    rpcQueue.clear();
}

Task<std::string> Connector::RequestJsonAsync(RpcMethodInformation, std::string) {
    co_return ToJsonText(BaseResponse{NimbraErrorCode::NotConnected});
}

}  // namespace Nimbra::V2::Client
