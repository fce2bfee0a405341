// The one RPC interface that the game shares with its backend, with its sender and its routes.
#pragma once

#include "packages/nimbra-core/rpc/rpc_instance_resolver.h"
#include "packages/nimbra-core/rpc/rpc_router.h"

namespace Nimbra::Game::Shared {

class ITestRpc : public V2::Core::IRpcMarker {
public:
    struct HelloReq {
        std::string message;
    };
    struct HelloRes : V2::Core::BaseResponse {
        std::string message;
    };

    virtual Engine::Task<HelloRes> Hello(HelloReq req) = 0;
};
BOOST_DESCRIBE_STRUCT(ITestRpc::HelloReq, (), (message))
BOOST_DESCRIBE_STRUCT(ITestRpc::HelloRes, (V2::Core::BaseResponse), (message))

class TestRpcSender final : public ITestRpc {
public:
    static inline const V2::Core::RpcMethodInformation HelloInfo{"ITestRpc", "Hello"};

    explicit TestRpcSender(std::shared_ptr<V2::Core::IMessageRequester> requester)
        : requester(std::move(requester)) {}

    Engine::Task<HelloRes> Hello(HelloReq req) override {
        return requester->RequestAsync<HelloRes>(HelloInfo, std::move(req));
    }

private:
    std::shared_ptr<V2::Core::IMessageRequester> requester;
};

namespace RpcRouteBakerImpl {
inline std::vector<V2::Core::RpcRoute> GetRpcRoutes() {
    using HelloHandler = V2::Core::RpcHandler<ITestRpc, ITestRpc::HelloReq, ITestRpc::HelloRes>;
    return {{TestRpcSender::HelloInfo.ToString(), HelloHandler(&ITestRpc::Hello)}};
}
}  // namespace RpcRouteBakerImpl

}  // namespace Nimbra::Game::Shared

template <>
struct Nimbra::V2::Core::RpcSenderFinder::Find<Nimbra::Game::Shared::ITestRpc>
    : RpcClass<Nimbra::Game::Shared::TestRpcSender, IMessageRequester> {};
