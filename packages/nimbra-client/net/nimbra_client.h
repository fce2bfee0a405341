// The backend client: one realtime connector, and a typed sender for each RPC interface.
#pragma once

#include <map>
#include <typeindex>

#include "packages/nimbra-client/net/connector.h"
#include "packages/nimbra-core/rpc/rpc_instance_resolver.h"

namespace Nimbra::V2::Client {

class IBaseClient {
public:
    virtual ~IBaseClient() = default;
    virtual Engine::Task<> CloseAsync() = 0;
};

class IRpcGetter {
public:
    virtual ~IRpcGetter() = default;

    // The same sender for as long as the client lives.
    template <class T>
    std::shared_ptr<T> Get() {
        auto& sender = rpcMap[typeid(T)];
        if (!sender) sender = Core::RpcInstanceResolver<T, Core::RpcSenderFinder>::Create(Requester());
        return std::static_pointer_cast<T>(sender);
    }

private:
    virtual std::shared_ptr<Core::IMessageRequester> Requester() const = 0;

    std::map<std::type_index, std::shared_ptr<Core::IRpcMarker>> rpcMap;
};

class NimbraClient final : public IBaseClient, public IRpcGetter {
public:
    explicit NimbraClient(std::shared_ptr<Korvin::Auth::AuthAgent> authAgent)
        : connector(std::make_shared<Connector>(std::move(authAgent))) {}

    Engine::Task<> CloseAsync() override { return connector->CloseAsync(); }

private:
    std::shared_ptr<Core::IMessageRequester> Requester() const override { return connector; }

    std::shared_ptr<Connector> connector;
};

}  // namespace Nimbra::V2::Client
